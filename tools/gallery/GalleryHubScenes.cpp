// The scenes of the hub, the settings, the all-star days, the national teams, the club,
// recovery, training and the developer panel.
#include "GalleryScenes.h"

namespace Pellagon::Gallery {
namespace {

// The ticker enters from the right edge of its strip: this long after (with the stage's settling)
// the shipped English message begins at the strip's left edge.
constexpr double HubTickerSeconds = 10.8;

// A league's playoff that only tells how far the role's club went.
class DecidedPlayoff : public PlayoffMatch {
public:
    // The hub states use -1, 0 and 2 as the eliminated round. The match is PLAYING from the start,
    // and the empty overrides below keep any battle or result from changing the round given here.
    DecidedPlayoff(ConfMatchEnum league, int eliminatedRound) : PlayoffMatch(league, static_cast<int>(MatchStage::PLAYOFF), 0) {
        EliminatedRound = eliminatedRound;
        state = MatchScheduleState::PLAYING;
    }
    void DoBattle(MatchSchedule&) override {}
    void UpdatePlayoffBattleResult(MatchSchedule&, const std::vector<TeamVs>&) override {}
    void UpdateAfterClutch(int, ConfTeamEnum, int, ConfTeamEnum, int) override {}
};

}  // namespace

// The change runs after the login, which supplies the data it edits, and before the hub opens, so
// the hub is built on the edited data. An empty function means no change. Only the main tab waits
// for the ticker.
void ShowHub(GalleryStage& s, ConfMatchEnum league, PlayerDuty duty, const std::function<void(Data::RoleData&, Data::RoleMiniData&)>& change,
             int tab) {
    s.LoginRole(league, duty);
    if (change)
        change(*FastLink::RoleData(), *FastLink::RoleMiniData());
    s.Show<NavigationUI>(std::make_shared<NavigationUIProperties>(tab));
    if (tab == NavigationUIProperties::MainTab)
        s.Advance(HubTickerSeconds);
}

// The language and both sound switches are set on shared managers and are not put back here, so
// they last into later states until another call changes them.
void ShowSettings(GalleryStage& s, const std::string& language, bool switchesOn) {
    ShowHub(s, ConfMatchEnum::MPB, PlayerDuty::BATTER);
    i18nManager::Instance().SetLanguageType(language);
    AudioManager::Instance().SetSoundSet(switchesOn);
    AudioManager::Instance().SetBgmSet(switchesOn);
    s.Show<SettingUI>();
}

void ShowCalendar(GalleryStage& s, double seconds) {
    s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
    // The panel is opened through the controller instead of the stage's Show, and the given
    // seconds are the only time advanced here, so a caller can stop the animation at a chosen
    // moment. The dates straddle a month's end, which the month-turned state needs.
    UIController::Instance().OpenPanel(UIController::ScreenIdOf<CalendarUI>(),
                                       std::make_shared<CalendarUIProperties>(Date(2030, 3, 26), Date(2030, 4, 2), nullptr));
    s.Advance(seconds);
}

void ShowPlayoffHub(GalleryStage& s, int eliminatedRound) {
    ShowHub(s, ConfMatchEnum::MPB, PlayerDuty::PITCHER, [eliminatedRound](Data::RoleData& role, Data::RoleMiniData&) {
        // The braces replace the league's whole season list with this one playoff, inside the
        // change, so before the hub opens.
        role.matchData().seasons[ConfMatchEnum::MPB] = {std::make_shared<DecidedPlayoff>(ConfMatchEnum::MPB, eliminatedRound)};
    });
}

void AddMessages(int plain) {
    for (MessageState state : {MessageState::WaitingProcess, MessageState::Handled, MessageState::OnlyRead})
        if (auto energy = MessageFactory::CreateMessage<MessageBase>(ConfMainMsgTypeEnum::MSG_ENERGY))
            energy->SetState(state);
    // The texts alternate, starting with main_ticker: nine messages give five of it and four of
    // tip_energy_short.
    for (int i = 0; i < plain; ++i)
        MessageFactory::CreateTextMessage(UIUtil::Local(i % 2 == 0 ? "main_ticker" : "tip_energy_short"));
}

std::shared_ptr<AllStarResult> AllStarRosters(GalleryStage& s, PlayerDuty duty, bool roleInAL) {
    s.LoginRole(ConfMatchEnum::MPB, duty);
    std::vector<int> al, nl;
    AllStarManager::Instance().MakeAllStarMemberList(al, nl);
    const int role = FastLink::RoleId();
    // The game may have picked the role itself, so it is taken off both lists first; with the
    // insert below it then appears exactly once, at the front of the chosen side.
    std::erase(al, role);
    std::erase(nl, role);
    std::vector<int>& side = roleInAL ? al : nl;
    // A pitcher role takes the place of its side's last pitcher.
    if (duty == PlayerDuty::PITCHER)
        for (auto id = side.rbegin(); id != side.rend(); ++id)
            if (Sim::IsPitchingPosition(Sim::SimHelper::Str2Pos(ConfigManger::Instance().GetConfPlayerById(*id)->Pos))) {
                // A reverse iterator's base() lies one element further on, so std::next(id).base()
                // points at *id itself: for the last of 20 entries, base() is the end and this is
                // index 19. The erase invalidates the iterator, hence the break.
                side.erase(std::next(id).base());
                break;
            }
    side.insert(side.begin(), role);
    auto result = std::make_shared<AllStarResult>(ConfigManger::Instance().GetEventById(1));
    result->SetPlayerList(std::move(al), std::move(nl), {3, 1});
    return result;
}

void ShowAllStarGame(GalleryStage& s, bool roleMvp, double seconds) {
    auto result = AllStarRosters(s, PlayerDuty::BATTER, true);
    // The role was put on the AL side above and taken off the NL list, so the front of that list
    // is someone else.
    result->SetMvpPlayerId(roleMvp ? FastLink::RoleId() : result->NLPlayerList.front());
    auto record = std::make_shared<AllStarUIProperties>(result);
    // The edits below are made in this local list and count only once SetDataScreen2 puts it back,
    // before the screen opens.
    std::vector<DTOs::AllStarUIScreen2OneFightDto> fights = record->Data.Screen2OneFightDtoList();
    for (DTOs::AllStarUIScreen2OneFightDto& fight : fights) {
        const bool alBats = fight.Screen2TeamItemDtoAL.IsOffense;
        auto& lineUp = alBats ? fight.Screen2PlayerItemDtoListAL : fight.Screen2PlayerItemDtoListNL;
        const int runs = alBats ? result->FinalScore.first : result->FinalScore.second;
        for (std::size_t i = 0; i < lineUp.size(); ++i) {
            lineUp[i].SetData(true, static_cast<int>(i) + 1);
            // One batter is selected for each run of the batting side, from the top: 3 runs select
            // indexes 0 to 2. With more runs than batters, all are selected.
            if (static_cast<int>(i) < runs)
                lineUp[i].Select();
        }
    }
    record->Data.SetDataScreen2(std::move(fights));
    ShowChained<AllStarUI>(s, record);
    s.Advance(seconds);
}

void ShowDerby(GalleryStage& s, double seconds) {
    s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
    auto result = std::make_shared<HomeRunResult>(ConfigManger::Instance().GetEventById(1));
    // MakeHomeRun is given the result's own list, so it has to run before the result goes to the
    // screen.
    AllStarManager::Instance().MakeHomeRun(result->HomeRunVsList);
    ShowChained<HomeRunUI>(s, std::make_shared<HomeRunUIProperties>(result));
    s.Advance(seconds);
}

// Stages add up: 0 gives the groups, 1 adds the first knockouts, 2 adds the semi-finals and the
// final.
WBCMatch GalleryWBC(int stage) {
    using enum ConfTeamEnum;
    WBCMatch match(ConfMatchEnum::WBC, 1, 0);
    // Teams are dealt by counting up through the enum from W_JPN, so the national teams need
    // consecutive values; each group takes the next WBCGroup::Size of them.
    int team = EnumValue(W_JPN);
    for (int g = 1; g <= WBCMatch::GroupCount; ++g) {
        WBCGroup group;
        std::vector<ConfTeamEnum> teams;
        for (int i = 0; i < WBCGroup::Size; ++i)
            teams.push_back(static_cast<ConfTeamEnum>(team++));
        group.SetTeams(teams);
        group.Group = g;
        // Neighbours are paired in a chain: four teams would give three results, the end teams in
        // one each and the middle teams in two.
        for (std::size_t i = 0; i + 1 < teams.size(); ++i)
            group.UpdateWinAndLose(teams[i], teams[i + 1]);
        match.groupList.push_back(group);
    }
    if (stage >= 1)
        match.singleKnockouts = {{WBCVs{W_JPN, W_TPE, 1, 0}, WBCVs{W_CUB, W_DOM, 0, 1}},
                                 {WBCVs{W_USA, W_VEN, 1, 0}, WBCVs{W_NLD, W_ISR, 1, 0}}};
    if (stage >= 2) {
        // The semi-finalists are the winners of the knockouts above: W_JPN won 1:0 and W_DOM won
        // 1:0 in the first list, so they meet here.
        match.semiFinalVsList = {WBCVs{W_JPN, W_DOM, 1, 0}, WBCVs{W_USA, W_NLD, 1, 0}};
        match.finalVsList = {WBCVs{W_JPN, W_USA, 0, 1}};
    }
    return match;
}

CBCMatch GalleryCBC(bool finalPlayed) {
    using enum ConfTeamEnum;
    CBCMatch match(ConfMatchEnum::CBC, 1, 0);
    const std::vector<std::vector<CBCVS>> rounds = {
        {CBCVS{Z_AMERICA, Z_ASIA, 5, 2}, CBCVS{Z_EUROPE, Z_OTHERREGION, 3, 3}},
        {CBCVS{Z_AMERICA, Z_EUROPE, 1, 4}, CBCVS{Z_ASIA, Z_OTHERREGION, 6, 2}},
        {CBCVS{Z_AMERICA, Z_OTHERREGION, 7, 0}, CBCVS{Z_ASIA, Z_EUROPE, 2, 1}}};
    // There are three group rounds; the fourth schedule is for the final. The dates come out as 2,
    // 4, 6 and 8 March.
    for (int round = 1; round <= 4; ++round) {
        auto schedule = std::make_shared<MatchSchedule>();
        schedule->Init(2001100 + round, Date(2030, 3, 2 * round), Date(2030, 3, 2 * round), MatchScheduleState::INIT);
        match._schedules.push_back(schedule);
    }
    for (std::size_t r = 0; r < rounds.size(); ++r) {
        const int round = int(r) + 1;
        // This is a copy whose scores become -1, so the fixture list holds only who meets whom,
        // while rounds[r] keeps the scores needed below.
        std::vector<CBCVS> pairings = rounds[r];
        for (CBCVS& vs : pairings)
            vs.AwayScore = vs.HomeScore = -1;
        match.groupStageVsList.Set(round, pairings);
        // Without the final, rounds 2 and 3 keep their pairings but get no results; round 1 gets
        // them in both cases.
        if (round > 1 && !finalPlayed)
            continue;
        for (const CBCVS& game : rounds[r]) {
            TeamVs vs(game.AwayTeam, game.HomeTeam, 0, 0);
            vs.SetScore(game.AwayScore, game.HomeScore);
            // One side's win is the other's loss, so the two flags are passed twice, the second
            // time swapped.
            match.UpdateTeamWinLose(round, &vs, vs.HomeWin, vs.AwayWin, vs.AwayWin, vs.HomeWin);
        }
        match.roundScoreDict.Set(round, rounds[r]);
    }
    // The finalists fit the scores above: Z_AMERICA and Z_ASIA have two wins each, Z_EUROPE one
    // and Z_OTHERREGION none.
    if (finalPlayed)
        match.finalVs = CBCVS{Z_AMERICA, Z_ASIA, 4, 3};
    return match;
}

void ShowLetter(GalleryStage& s, ConfMatchEnum matchId, bool open) {
    s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
    ShowChained<NationalInviteUI>(s, std::make_shared<NationalInviteUIProperties>(matchId));
    // The click is raised on the open panel's own button, followed by 3 s for the opening; without
    // a panel nothing is raised.
    if (auto* letter = UIController::Instance().GetPanel<NationalInviteUI>(); letter && open) {
        letter->openLetterBtn->onClick.Raise();
        s.Advance(3);
    }
}

// The login happens in here, so a call can stand as the argument of Show: arguments are evaluated
// first, and the role is there when the screen opens. With none set, the team list is empty but
// league, division and group are still passed.
std::shared_ptr<ClubRankUIProperties> GalleryStandings(GalleryStage& s, ConfMatchEnum league, bool none) {
    s.LoginRole(league, PlayerDuty::BATTER);
    ConfigManger& config = ConfigManger::Instance();
    std::vector<TeamRankData> teams;
    if (!none)
        for (const auto& division : config.GetConfMatchDivisions(league)) {
            int step = 0;
            for (const auto& club : config.GetTeamsByDivision(league, division->Id)) {
                // Integer division gives clubs equal records in pairs: 40 wins for the first two,
                // 37 for the next two, then 34. Losses fill up to 60 games, so 37 wins go with 23
                // losses.
                const int wins = 40 - (step++ / 2) * 3;
                teams.emplace_back(static_cast<ConfTeamEnum>(club->Id), wins, 60 - wins);
            }
        }
    const Data::RoleMiniData& summary = *FastLink::RoleMiniData();
    return std::make_shared<ClubRankUIProperties>(league, std::move(teams), summary.Division(), summary.Group());
}

void ShowSchedule(GalleryStage& s, ConfMatchEnum league, int rounds, bool untilPlayoff) {
    // The last result is reset before each Next, and the league level is read anew for each round
    // instead of being captured once.
    auto playRound = [] {
        GameLogic::RoundMgr().ResetNextResult();
        GameLogic::RoundMgr().Next(FastLink::RoleMiniData()->leagueLevel, false);
    };
    if (!PlayRoleGame(s, league, PlayerDuty::BATTER))
        return;
    for (int round = 0; round < rounds; ++round)
        playRound();
    // The stage is checked before each round, so play stops once the playoffs are reached; the
    // limit of 200 ends the loop if they never are.
    for (int round = 0; untilPlayoff && round < 200 &&
                        FastLink::RoleData()->CurrentMatchStage() != static_cast<int>(MatchStage::PLAYOFF);
         ++round)
        playRound();
    s.Show<MoreScheduleUI>();
}

void ShowRecover(GalleryStage& s, RecoverUIType page, const std::function<void(Data::RoleData&, Data::RoleMiniData&)>& change) {
    s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::BATTER);
    // Unlike ShowHub, this calls the change untested, so callers must pass one: an empty
    // std::function throws when called.
    change(*FastLink::RoleData(), *FastLink::RoleMiniData());
    s.Show<RecoverUI>(std::make_shared<RecoverUIProperties>(page));
}

MatchCdUI* ShowCoolDown(GalleryStage& s, std::chrono::seconds left, int diamonds) {
    s.LoginRole(ConfMatchEnum::MiPB, PlayerDuty::PITCHER);
    // The cool-down is stored as an end time for the role's present age, not as a duration: 90061
    // s from now is 1 day, 1 hour, 1 minute and 1 second ahead.
    FastLink::RoleData()->SetAgeCd(FastLink::RoleMiniData()->age, TimeUtils::UTCNowByStartup() + left);
    GameData& account = *FastLink::GameData();
    // Emptying the account first makes the balance exactly the number asked for, whatever it held
    // before.
    account.SubDiamond(account.Diamond());
    account.AddDiamond(diamonds);
    s.Show<MatchCdUI>();
    return s.ScreenObject("MatchCdUI")->GetComponent<MatchCdUI>();
}

void StartFirstCourse() {
    ITrainManager& training = GameLogic::TrainMgr();
    // LearnSkill comes last in the test because it acts and must run only for a course that fits.
    // The first success ends the search, a refusal moves on to the next course, and if none
    // succeeds the function returns with none started.
    for (const auto& course : ConfigManger::Instance().GetAllConfSkillTrain())
        if (course->Type == FastLink::RoleMiniData()->duty && training.CheckSkillCanTrain(*course) &&
            training.LearnSkill(course->Id) == SkillError::Success)
            return;
}

void HireCoaches(std::initializer_list<int> coaches) {
    GameLogic::ItemMgr().AddResource(ConfResourceEnum::MONEY, 10000, ItemChangeReason::DevUI, false);
    for (int coach : coaches)
        GameLogic::TrainMgr().AssignPersonalCoach(coach);
}

void ShowAllotment(GalleryStage& s, int allotted) {
    s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
    auto role = FastLink::RoleData();
    role->FreeExp = 400;
    // The counts sit in a shared manager, so they are reset before the screen opens to keep one
    // state's clicks out of the next.
    Data::DataManager::Instance().ResetExpAddTimes();
    if (UserAbility* top = role->GetAbility(role->GetAbilityList().back().Id))
        top->AddExp(100000000);
    s.Show<AllotExpUI>();
    auto* allot = UIController::Instance().GetPanel<AllotExpUI>();
    // Each click goes to another row, from the first down: 2 uses rows 0 and 1. The number must
    // not exceed the rows the screen has.
    for (int i = 0; allot != nullptr && i < allotted; ++i)
        allot->addAbilityExpItemList[std::size_t(i)]->addBtn->onClick.Raise();
    s.Advance(1);
}

void ShowDevPanel(GalleryStage& s, ConfMatchEnum league, float scrolled) {
    s.LoginRole(league, PlayerDuty::BATTER);
    s.Show<DevUI>();
    // The list is looked up after Show, since it is part of the opened panel; if it is not found,
    // the panel stays at its opening position.
    if (Platform::GameObject* list = s.Driver().Find("DevUI/list"))
        list->GetComponent<Platform::UI::ScrollRect>()->SetVerticalNormalizedPosition(scrolled);
    s.Advance(0.2);
}

}  // namespace Pellagon::Gallery

// The scenes of the first start, the mails, contracts, the draft, the playoffs and the games.
#include "GalleryScenes.h"

namespace Pellagon::Gallery {
namespace {

// The playoff of the role's league with its club at that rank, played until `until` holds: the
// visitor wins every game, but each pairing's first game of a round is drawn.
template <class Until>
void PlayPlayoff(ConfMatchEnum league, std::size_t rank, Until until) {
    // The standings come first: RankClubs drops the league's old seasons and moves the role's
    // club, and the playoff is created after that.
    RankClubs(league, rank);
    Data::RoleData& role = *FastLink::RoleData();
    // The last match created is the one played, and it has to be a PlayoffCompetition, since the
    // cast's result is used directly.
    auto playoff = std::dynamic_pointer_cast<PlayoffCompetition>(role.matchData().CreatePlayoffMatch(league).back());
    playoff->StartSeason(role.today);
    // The three stops are checked before a day is played, so the playoff is left as the previous
    // day ended it. Once all rounds have ended, the caller's test isn't asked again. The 200 days
    // bound a playoff that neither ends nor meets the test.
    for (int day = 0; day < 200 && !playoff->IsAllEnd() && !until(*playoff); ++day) {
        if (auto schedule = playoff->PickMatchingSchedule(role.today)) {
            const int round = schedule->CfgSchedule()->Round;
            std::vector<TeamVs> games = playoff->GetBattleTeams(*schedule);
            for (TeamVs& vs : games) {
                // A club with no score recorded for this round counts as -1, which marks the
                // pairing's opening game. That one goes in as 3-3; once a score of 0 or more is
                // recorded, later games go in as 3-1.
                const bool opening = playoff->GetBigScore(EnumValue(vs.AwayTeam), round).value_or(-1) < 0;
                vs.SetScore(3, opening ? 3 : 1);
            }
            // The scores were set on a local copy of the pairings, so they reach the playoff only
            // by being handed back here.
            playoff->UpdatePlayoffBattleResult(*schedule, games);
        }
        // The date moves on even on a day without games, or the loop would ask for the same day
        // again. The role keeps the later date after the playoff stops.
        role.today = role.today.AddDays(1);
    }
}

// The logged-in role's next game, played round by round as the next button plays them; nullptr
// when none comes within a bound of rounds.
std::shared_ptr<BattleResult> NextRoleGame() {
    // The bound keeps a role whose club has no game coming from looping forever.
    for (int round = 0; round < 60; ++round) {
        GameLogic::RoundMgr().ResetNextResult();
        GameLogic::RoundMgr().Next(FastLink::RoleMiniData()->leagueLevel, false);
        // The league and the side are read again after each round, so the search follows the role
        // if the round changed them.
        const ConfMatchEnum matchId = FastLink::RoleMiniData()->matchId;
        const int side = EnumValue(LoadedRole::PlayerSide(matchId));
        // A match without a result today, or with one of another kind, fails the cast and is
        // passed over. So is a game without a simulator, which the views need, and one the role's
        // side takes no part in.
        for (const auto& match : FastLink::RoleData()->matchData().GetMatchList(matchId))
            if (auto game = std::dynamic_pointer_cast<BattleResult>(match->TodayBattleResult);
                game && game->Simulator && game->HasPlayerTeamInBattle(side))
                return game;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<TeamSelectUIData> NewRole(PlayerDuty duty) {
    DTOs::CreateRoleDto dto;
    dto.name = std::string(GalleryTexts::RoleName);
    dto.startRoleId = 1;
    // Only a pitcher has its position settled here; any other duty goes on with None.
    dto.pos = duty == PlayerDuty::PITCHER ? Sim::Position::P : Sim::Position::None;
    dto.country = ConfCountryEnum::US;
    dto.duty = duty;
    return std::make_shared<TeamSelectUIData>(dto);
}

std::string LongText() { return UIUtil::Local("tip_role_unreadable"); }

void ShowRandomEvent(GalleryStage& s, PlayerDuty duty, bool extraChoice) {
    s.LoginRole(ConfMatchEnum::MPB, duty);
    ConfigManger& config = ConfigManger::Instance();
    auto message = std::make_shared<RandEvtMessage>();
    message->Init(FastLink::Today());
    message->SetConfEvt(*config.GetRandomEventById(1));
    // This is a reference to the table's own list, so a row added here is seen by whatever reads
    // the table until it is taken out again.
    auto& choices = config.GetTable<ConfRandomEventChoose>()->GetList();
    if (extraChoice) {
        // The row is copied before its id and text change, so the event's real last choice stays
        // as it was. The text is borrowed from the first choice of event 2.
        auto third = std::make_shared<ConfRandomEventChoose>(*config.GetRandomEventChooseList(1).back());
        third->Id = 1000;
        third->_chooseText = config.GetRandomEventChooseList(2).front()->_chooseText;
        choices.push_back(third);
    }
    ShowChained<RandomChooseUI>(s, std::make_shared<RandomChooseUIProperties>(message));
    // Removes the last row, which is the added one as long as nothing else was appended while the
    // window was being shown.
    if (extraChoice)
        choices.pop_back();
}

void KeepMails() {
    namespace Key = ServicesTexts::MailKey;
    const long long now = TimeUtils::GetNowUtcSeconds();
    nlohmann::json list = nlohmann::json::array();
    // The pairs are the mail's state and whether it carries a reward, covering both values of
    // each. The mails get ids 1 to 4 and were sent 1 to 4 hours ago, and all expire in seven days.
    const std::vector<std::pair<int, bool>> kinds = {{0, true}, {0, false}, {1, true}, {1, false}};
    for (std::size_t i = 0; i < kinds.size(); ++i)
        list.push_back({{Key::Id, int(i) + 1}, {Key::Title, GalleryTexts::MailTitle},
                        {ServicesTexts::ReplyKey::Content, GalleryTexts::MailContent}, {Key::State, kinds[i].first},
                        {ServicesTexts::ReplyKey::Reward, kinds[i].second ? GalleryTexts::MailReward : ""},
                        {Key::SendTime, now - 3600 * (long long)(i + 1)}, {Key::ExpireTime, now + 7 * 86'400}});
    EmailManager::Instance().PaserEmailDatas(list);
}

void ShowMail(GalleryStage& s, int state, bool rewards) {
    s.LoginRole(ConfMatchEnum::MiPB, PlayerDuty::BATTER);
    KeepMails();
    // The first mail that fits is opened and the search ends. Having no items must differ from the
    // wish for rewards: with rewards true, a mail with an empty list is passed over. When none
    // fits, no window opens.
    for (const EmailData& mail : EmailManager::Instance().GetEmailDatas())
        if (mail.state == state && mail.itemDatas.empty() != rewards) {
            s.Show<EmailOpenUI>(std::make_shared<EmailOpenUIProperties>(mail));
            return;
        }
}

void ShowRewards(GalleryStage& s, int count) {
    std::vector<ItemData> items;
    // Money and diamonds take turns with rising amounts: a count of 3 gives 100 money, 200
    // diamonds and 300 money.
    for (int i = 0; i < count; ++i)
        items.emplace_back(i % 2 == 0 ? ConfResourceEnum::MONEY : ConfResourceEnum::DIAMOND, 100 * (i + 1));
    UIUtil::ClearAllRewardInQueue();
    UIUtil::ShowRewards(std::move(items));
    s.Advance(1.8);
}

void ShowOpeningDay(GalleryStage& s, ConfMatchEnum league, bool ownClub) {
    s.LoginRole(league, PlayerDuty::PITCHER);
    Data::RoleData& role = *FastLink::RoleData();
    const auto club = static_cast<ConfTeamEnum>(FastLink::RoleMiniData()->clubId);
    // The opponent is BOS unless that is the role's own club, when it is NYY, so a club never
    // meets itself. Without ownClub the matchup is left as the login made it.
    if (ownClub)
        role.SetOpeningDayMatchup(ConfTeamEnum::BOS == club ? ConfTeamEnum::NYY : ConfTeamEnum::BOS, club);
    auto result = std::make_shared<OpeningDayResult>(ConfigManger::Instance().GetEventById(1));
    ShowChained<OpeningDayUI>(s, std::make_shared<OpeningDayUIProperties>(result));
    s.Advance(4);
}

std::shared_ptr<Data::ContractData> Offer(ConfTeamEnum club, Data::ContractState state) {
    ConfigManger& config = ConfigManger::Instance();
    ConfRow<ConfContract> row = config.GetConfContractBy(ConfMatchEnum::MPB, 1);
    OrderedMap<int, int> goals;
    // Takes the first three goals of the table at progress 0, or fewer if the table has fewer.
    // Later rows are passed over.
    for (const auto& goal : config.GetConfPersonalGoalsByMatchId(row->MatchId, PlayerDuty::PITCHER))
        if (goals.size() < 3)
            goals[goal->Id] = 0;
    auto offer = std::make_shared<Data::ContractData>();
    offer->NewContract(row->Id, EnumValue(club), Data::ContractTypeEnum::InvitingContract, Data::ContractState::Pending,
                       FastLink::Today(), row->TermDays, std::move(goals), row->BaseSalary, 30);
    // The offer is added while still Pending and takes the wanted state afterwards, so it sits
    // among the pending contracts whatever that state is.
    FastLink::RoleData()->AddPendingContract(offer);
    offer->SetState(state);
    return offer;
}

void ShowDraftBoard(GalleryStage& s, bool drafted) {
    s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::BATTER);
    Data::DraftData& draft = FastLink::RoleData()->DraftData;
    draft.IsSignUp = drafted;
    // -1 stands for a role without a pick, alongside the sign-up flag being off.
    draft.SetDraftOrder(drafted ? 7 : -1);
    const std::vector<ConfTeamEnum> clubs{ConfTeamEnum::NYY, ConfTeamEnum::BOS, ConfTeamEnum::TOR, ConfTeamEnum::LAD};
    std::vector<Data::DraftPlayer> board(40);
    for (std::size_t i = 0; i < board.size(); ++i) {
        // The remainders spread the entries evenly: i = 13 gives draftee 14 the club BOS, then 21
        // and 5.
        board[i].InitData(fmt::format(GalleryTexts::DrafteeName, i + 1), clubs[i % clubs.size()], 20 + int(i % 3), false,
                          1 + int(i % 9));
        // Entries 0, 5, 10 and so on up to 35 get picks 1 to 8; the others keep no pick from this
        // loop.
        if (i % 5 == 0)
            board[i].SetDraftOrder(int(i / 5) + 1);
    }
    if (drafted) {
        board[36].InitData(std::string(GalleryTexts::DraftedRoleName), ConfTeamEnum::NYY, 21, true, 3);
        board[36].SetDraftOrder(7);
    }
    auto result = std::make_shared<DraftResult>(ConfigManger::Instance().GetEventById(1));
    result->SetDraftPlayers(std::move(board));
    ShowChained<DraftUI>(s, std::make_shared<DraftUIProperties>(result));
    s.Advance(60);
}

void RankClubs(ConfMatchEnum league, std::size_t rank) {
    ConfigManger& config = ConfigManger::Instance();
    Data::MatchData& matches = FastLink::RoleData()->matchData();
    // The old seasons of the league go first, so the standings below are filled into newly created
    // ones.
    matches.seasons.erase(league);
    for (const auto& season : matches.CreateRegularMatchs(league)) {
        // The count starts again for each division, so the first club of every division has the
        // same record.
        int wins = 60;
        for (const auto& club : config.GetTeamsByDivision(league, season->Division)) {
            auto line = std::make_shared<TeamData>(club->Id);
            line->gamePlayedWin = wins;
            // The loss is worked out from the same wins as the line above, and the count drops
            // afterwards. The clubs so read 60-0, 59-1, 58-2, each with 60 games, and the table's
            // order becomes the ranking.
            line->gamePlayedLose = 60 - wins--;
            season->_teamDatas.push_back(line);
        }
    }
    const int first = config.GetConfMatchDivisions(league).front()->Id;
    // The rank counts from zero within the league's first division and must be below its number of
    // clubs.
    FastLink::RoleMiniData()->clubId = config.GetTeamsByDivision(league, first).at(rank)->Id;
}

void ShowBracketAfter(GalleryStage& s, std::size_t rank, std::function<bool(const PlayoffCompetition&)> until) {
    s.LoginRole(ConfMatchEnum::MiPB, PlayerDuty::BATTER);
    // The playoff has to be played after the login and before the bracket is built, since it
    // changes the role's club, matches and date.
    PlayPlayoff(ConfMatchEnum::MiPB, rank, until);
    ShowBracket(s, std::make_shared<MiPBPlayoffSpiderUIProperties>(false));
}

void ShowCLBBracketAfter(GalleryStage& s, std::size_t rank, std::function<bool(const PlayoffCompetition&)> until) {
    s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
    PlayPlayoff(ConfMatchEnum::CLB, rank, until);
    ShowBracket<CLBPlayoffSpiderUI>(s, std::make_shared<CLBPlayoffSpiderUIProperties>(false));
}

void ShowMPBBracketAfter(GalleryStage& s, std::size_t rank, bool inNL, std::function<bool(const PlayoffCompetition&)> until) {
    s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
    PlayPlayoff(ConfMatchEnum::MPB, rank, until);
    // PlayPlayoff places the role in the first division, so an NL club is set afterwards. Only the
    // role's club id changes; the results already played stay.
    if (inNL) {
        ConfigManger& config = ConfigManger::Instance();
        FastLink::RoleMiniData()->clubId =
            config.GetTeamsByDivision(ConfMatchEnum::MPB, EnumValue(ConfDivisionEnum::NL)).at(rank)->Id;
    }
    ShowBracket<MPBPlayoffSpiderUI>(s, std::make_shared<MPBPlayoffSpiderUIProperties>(false));
    // Comes on top of the 5 seconds in ShowBracket, 9 in all.
    s.Advance(4);
}

void ShowPlayoffTeams(GalleryStage& s, ConfMatchEnum league, bool qualified) {
    s.LoginRole(league, PlayerDuty::PITCHER);
    // Rank 0 is the division's best club and rank 12 its thirteenth, so the first division must
    // have at least 13 clubs.
    RankClubs(league, qualified ? 0 : 12);
    ShowChained<PlayoffPlayerUI>(s, std::make_shared<PlayoffPlayerUIProperties>());
    s.Advance(9);  // past the close button's fade
}

std::shared_ptr<BattleResult> PlayRoleGame(GalleryStage& s, ConfMatchEnum league, PlayerDuty duty) {
    s.LoginRole(league, duty);
    return NextRoleGame();
}

std::shared_ptr<BattleResult> PlayNationalGame(GalleryStage& s) {
    s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
    // The national match is started only after joining succeeded. The null returned otherwise
    // makes ShowBoxScore show nothing.
    if (!NationalManager::Instance().JoinNationalMatch(ConfMatchEnum::WBC))
        return nullptr;
    NationalManager::Instance().NationalMatchStart(FastLink::Today(), ConfMatchEnum::WBC);
    return NextRoleGame();
}

void ShowBoxScore(GalleryStage& s, const std::shared_ptr<BattleResult>& game,
                  const std::function<void(BattleResult&, LRegular::LRegularResultUIProperties&)>& changed) {
    if (!game)
        return;
    auto record = std::make_shared<LRegular::LRegularResultUIProperties>(game);
    // An empty function counts as false, so callers may leave the change out. It runs before the
    // record is handed to the screen.
    if (changed)
        changed(*game, *record);
    ShowChained<LRegular::LRegularResultUI>(s, record);
    s.Advance(2);
}

void ShowClutch(GalleryStage& s, PlayerDuty duty, bool withCard, const std::vector<std::string>& presses,
                double seconds) {
    // The lambda is called on the spot to limit how long the draw switch is on. Its guard sets the
    // switch back when the lambda ends, even by an exception, so games of later states are not
    // played level.
    std::shared_ptr<BattleResult> game = [&] {
        struct LevelGames {
            LevelGames() { DevData::draw = true; }
            ~LevelGames() { DevData::draw = false; }
        } level;
        return PlayRoleGame(s, ConfMatchEnum::MPB, duty);
    }();
    if (!game || !game->Simulator || !game->BattleData)
        return;
    const std::shared_ptr<GameData> account = FastLink::GameData();
    // The counter is raised only while it is at zero or below, so an account that has already had
    // the card is not counted twice.
    if (account && !withCard && account->SystemFreePitchCardGive <= 0)
        account->AddSystemFreePitchCardGive();
    // Takes away the whole stock of clutch cards, not one, and is left out when there are none.
    if (!withCard && GameLogic::ItemMgr().GetCount(ConfGoodsEnum::CLUTCH_CARD) > 0)
        GameLogic::ItemMgr().ReduceItem({ItemData(ConfResTypeEnum::GOODS, EnumValue(ConfGoodsEnum::CLUTCH_CARD),
                                                  GameLogic::ItemMgr().GetCount(ConfGoodsEnum::CLUTCH_CARD))},
                                        ItemChangeReason::ClutchIDo, false);
    ShowChained<ClutchBallUI>(s, std::make_shared<ClutchBallUIProperties>(game));
    s.Advance(0.5);
    for (const std::string& press : presses) {
        // The presses are given relative to the screen, so its name is put in front. The pause
        // lets one press take effect before the next.
        s.Driver().ClickOn("ClutchBallUI/" + press);
        s.Advance(0.3);
    }
    s.Advance(seconds);
}

void ShowHall(GalleryStage& s, bool roleInducted, double seconds) {
    s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
    const int year = FastLink::Today().Year();
    const std::vector<ConfTeamEnum> clubs{ConfTeamEnum::NYY, ConfTeamEnum::BOS, ConfTeamEnum::LAD};
    std::vector<HOFPlayer> hall;
    for (int i = 0; i < 7; ++i) {
        HOFPlayer player;
        // When inducted, the role is the second entry, and the same test sets IsUser, so name and
        // flag agree. Otherwise all seven are numbered inductees.
        player.Name = i == 1 && roleInducted ? std::string("Alex Rivera") : "Inductee " + std::to_string(i + 1);
        player.IsUser = i == 1 && roleInducted;
        player.TeamCode = clubs[std::size_t(i) % clubs.size()];
        // Entries 0 to 2 get this year, 3 and 4 the year before and 5 and 6 two years back, so the
        // list runs from newest to oldest.
        player.Year = year - (i < 3 ? 0 : 1 + (i - 3) / 2);
        player.Number = i * 7 % 60;
        player.Country = 840;
        player.Icon = "player_0" + std::to_string(1 + i % 8);
        player.Position = 1 + i % 9;
        player.NumberColor = Color{1, 1, 1, 1};
        player.BorderColor = Color{0, 0, 0, 1};
        hall.push_back(player);
    }
    ShowChained<HOFUI>(s, std::make_shared<HOFUIProperties>(hall));
    s.Advance(seconds);
}

void ShowBattleView(GalleryStage& s, const std::vector<std::string>& presses) {
    // The view takes the simulator and battle data from the finished game, so it is shown only
    // when one was found.
    if (std::shared_ptr<BattleResult> game = PlayRoleGame(s, ConfMatchEnum::MPB, PlayerDuty::PITCHER))
        s.Show<SimDevBattleUI>(std::make_shared<SimDevBattleUIProperties>(0, game->Simulator, game->BattleData));
    for (const std::string& press : presses) {
        s.Driver().ClickOn("SimDevBattleUI/" + press);
        s.Advance(0.1);
    }
    s.Advance(1);
}

void GiveGoals(int count) {
    Data::RoleData& role = *FastLink::RoleData();
    const auto& summary = *FastLink::RoleMiniData();
    auto goals = ConfigManger::Instance().GetConfPersonalGoalsByMatchId(EnumValue(summary.matchId),
                                                                        static_cast<PlayerDuty>(summary.duty));
    auto& contract = *role.CurrentContract;
    // Goals and claims are cleared together, so no claim is left over for a goal that is gone.
    contract._goals.clear();
    contract._goalsClaimDict.clear();
    // A count above the table's number of goals gives just those there are.
    for (int i = 0; i < count && i < static_cast<int>(goals.size()); ++i) {
        // The progress is set before the claim, so the third goal stands at its target when it is
        // claimed. The second stays at 0.
        contract._goals.Set(goals[i]->Id, i == 1 ? 0 : goals[i]->Target);
        if (i == 2)
            contract.ClaimGoal(goals[i]->Id);
    }
}

void GiveOffers() {
    Data::RoleData& role = *FastLink::RoleData();
    for (int club : {EnumValue(ConfTeamEnum::BOS), EnumValue(ConfTeamEnum::NYY)}) {
        auto offer = std::make_shared<Data::ContractData>();
        // The offers reuse the configuration of the running contract, so the role must have one.
        // They carry no goals, run 365 days and differ only in the club.
        offer->NewContract(role.CurrentContract->CfgId, club, Data::ContractTypeEnum::InvitingContract,
                           Data::ContractState::Pending, role.today, 365, {}, 2000, 7);
        role.AddPendingContract(offer);
    }
}

}  // namespace Pellagon::Gallery

#include "GalleryStates.h"

#include <fmt/format.h>

#include <functional>
#include <type_traits>
#include <utility>
#include <memory>

#include "GalleryStage.h"
#include "GalleryTexts.h"
#include "career/DraftManager.h"
#include "career/popups/LRegularResultUIProperties.h"
#include "competitions/NationalManager.h"
#include "career/AllStarManager.h"
#include "SeasonGalleryRecords.h"
#include "SeasonEndGallery.h"
#include "DevToolsGallery.h"
#include "career/popups/PopProperties.h"
#include "career/results/DraftResult.h"
#include "foundation/config/records/ConfContract.h"
#include "foundation/config/records/ConfPersonalGoal.h"
#include "career/results/OpeningDayResult.h"
#include "career/GameLogic.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/enums/ConfDivisionEnum.h"
#include "foundation/config/records/ConfPersonalGoal.h"
#include "state/RoleMiniData.h"
#include "foundation/config/records/ConfPlayer.h"
#include "sim/SimHelper.h"
#include "sim/GameSim.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "state/ShopManager.h"
#include "foundation/config/records/ConfAchv.h"
#include "career/IAchvManager.h"
#include "foundation/util/TimeUtils.h"
#include "foundation/config/GameConst.h"
#include "foundation/config/records/ConfExchange.h"
#include "career/IItemManager.h"
#include "state/LoadedRole.h"
#include "state/MatchStage.h"
#include "state/RoleData.h"
#include "ui/screens/career/contract/ChangeClubUI.h"
#include "ui/screens/career/ability/AllotExpUI.h"
#include "ui/screens/career/ability/MyAbilityUI.h"
#include "ui/screens/career/ability/rows/AddAbilityExpItem.h"
#include "ui/screens/career/train/TrainPersonalUI.h"
#include "ui/screens/career/train/TrainCourseDoubleUI.h"
#include "ui/screens/career/train/TrainCourseFinishUI.h"
#include "ui/screens/career/train/TrainCourseUI.h"
#include "ui/screens/career/train/TrainUI.h"
#include "career/ITrainManager.h"
#include "state/DataManager.h"
#include "career/IItemManager.h"
#include "ui/screens/career/contract/ContractListUI.h"
#include "ui/screens/career/contract/ContractSignUI.h"
#include "ui/screens/career/contract/ContractUI.h"
#include "ui/screens/career/create/CreateUI.h"
#include "ui/screens/career/draft/DraftSignUI.h"
#include "ui/screens/career/draft/DraftTeamSelectUI.h"
#include "ui/screens/career/draft/DraftUI.h"
#include "ui/screens/flow/boxscore/LRegularResultUI.h"
#include "ui/screens/events/season/ClutchBallUI.h"
#include "ui/screens/events/season/HOFUI.h"
#include "ui/screens/flow/boxscore/PlayStepUI.h"
#include "ui/screens/flow/boxscore/SimDevBattleUI.h"
#include "ui/screens/flow/boxscore/SimDevUI.h"
#include "devtools/DevUI.h"
#include "foundation/core/DevData.h"
#include "platform/ui/ScrollRect.h"
#include "ui/screens/career/personal/PersonalUI.h"
#include "ui/screens/career/equip/BatUpgradeUI.h"
#include "ui/screens/career/equip/EquipUpgradeUI.h"
#include "ui/screens/career/equip/PitchBallUI.h"
#include "ui/screens/career/equip/PitchBallUpgradeUI.h"
#include "ui/screens/career/club/ClubRankUI.h"
#include "ui/screens/career/club/ClubRankUIProperties.h"
#include "ui/screens/career/recover/MatchCdListUI.h"
#include "ui/screens/career/recover/MatchCdUI.h"
#include "ui/screens/career/recover/RecoverUI.h"
#include "foundation/config/records/ConfMatchCD.h"
#include "foundation/util/TimeUtils.h"
#include "state/GameData.h"
#include "ui/screens/career/achv/AchvUI.h"
#include "career/RandEvtMessage.h"
#include "foundation/config/records/ConfRandomEvent.h"
#include "foundation/config/records/ConfRandomEventChoose.h"
#include "foundation/core/RoundGate.h"
#include "services/ServicesTexts.h"
#include "services/server/EmailManager.h"
#include "ui/screens/career/event/RandomChooseUI.h"
#include "ui/screens/career/mail/EmailOpenUI.h"
#include "ui/screens/career/mail/EmailUI.h"
#include <nlohmann/json.hpp>
#include "ui/screens/career/day7/Day7PrivilegeUI.h"
#include "ui/screens/career/shop/LuckyBallUI.h"
#include "ui/screens/career/shop/LuckyBallWorkingUI.h"
#include "ui/screens/career/shop/ShopUI.h"
#include "ui/screens/career/shop/SponsorUI.h"
#include "career/MessageFactory.h"
#include "foundation/core/ActionManager.h"
#include "state/PlayoffMatch.h"
#include "ui/screens/flow/hub/MainUI.h"
#include "ui/screens/flow/hub/MoreScheduleUI.h"
#include "ui/screens/flow/hub/NavigationUI.h"
#include "ui/screens/events/allstar/AllStarPlayerUI.h"
#include "ui/screens/events/allstar/AllStarUI.h"
#include "ui/screens/events/allstar/HomeRunUI.h"
#include "state/MatchSchedule.h"
#include "state/TeamVs.h"
#include "ui/screens/events/national/CBCResultUI.h"
#include "ui/screens/events/national/MPBInviteUI.h"
#include "ui/screens/events/national/NationalInviteUI.h"
#include "ui/screens/events/national/WBCResultUI.h"
#include "ui/screens/flow/hub/RetireUI.h"
#include "ui/screens/flow/hub/RoundInputBlocker.h"
#include "ui/screens/flow/hub/SettingUI.h"
#include "foundation/i18n/i18nManager.h"
#include "ui/shell/AudioManager.h"
#include "ui/screens/events/season/CalendarUI.h"
#include "ui/shell/frame/UIFrame.h"
#include "competitions/PlayoffCompetition.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfTeam.h"
#include "state/TeamData.h"
#include "ui/screens/events/playoff/CLBPlayoffSpiderUI.h"
#include "ui/screens/events/playoff/MPBPlayoffSpiderUI.h"
#include "ui/screens/events/playoff/MiPBPlayoffSpiderUI.h"
#include "ui/screens/events/playoff/PlayoffPlayerUI.h"
#include "ui/screens/flow/season/LPlayoffRoundResultUI.h"
#include "ui/screens/flow/season/LRegularEndCLBUI.h"
#include "ui/screens/flow/season/LRegularEndMPBUI.h"
#include "ui/screens/flow/season/LRegularEndMiPBUI.h"
#include "ui/screens/flow/season/LRegularRoundRankUI.h"
#include "ui/screens/flow/season/LRegularRoundResultUI.h"
#include "ui/screens/flow/season/MatchStartBannerUI.h"
#include "ui/screens/flow/season/MemorialDayUI.h"
#include "ui/screens/flow/season/OpeningDayRewardUI.h"
#include "ui/screens/flow/season/OpeningDayUI.h"
#include "ui/screens/flow/windows/SecondaryConfirmUI.h"
#include "ui/screens/flow/windows/WaitingUI.h"
#include "ui/screens/flow/hub/ReviewRateUI.h"
#include "ui/screens/flow/startup/LoadingUI.h"
#include "ui/screens/flow/startup/SelectPosForBatterUI.h"
#include "ui/screens/flow/startup/SelectRoleUI.h"
#include "ui/screens/flow/startup/TeamSelectUI.h"
#include "ui/screens/flow/startup/WelcomeUI.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/dialogs/ConfirmUI.h"
#include "ui/shell/dialogs/ForbidAccountUI.h"
#include "ui/shell/dialogs/GameUpdateUI.h"
#include "ui/shell/dialogs/GoodsTipsUI.h"
#include "ui/shell/dialogs/HelpTipsUI.h"
#include "ui/shell/dialogs/NpcSay.h"
#include "ui/shell/dialogs/PopPanelProperties.h"

namespace Pellagon::Gallery {
namespace {

// The club choice of a new role of that duty, as role creation hands it on.
std::shared_ptr<TeamSelectUIData> NewRole(PlayerDuty duty) {
    DTOs::CreateRoleDto dto;
    dto.name = std::string(GalleryTexts::RoleName);
    dto.startRoleId = 1;
    dto.pos = duty == PlayerDuty::PITCHER ? Sim::Position::P : Sim::Position::None;
    dto.country = ConfCountryEnum::US;
    dto.duty = duty;
    return std::make_shared<TeamSelectUIData>(dto);
}

// A long localised text, to show how a window takes one.
std::string LongText() { return UIUtil::Local("tip_role_unreadable"); }

// A screen of the chain after a round, shown with its record as the chain shows it.
template <class Screen>
void ShowChained(GalleryStage& s, std::shared_ptr<const PopProperties> record) {
    s.Show<Screen>(PopPanelProperties::Wrap(std::move(record)));
}

// The first random event of the table waiting for the logged-in role's choice; with extraChoice,
// a third choice is offered as a table may configure one (the row goes again once shown).
void ShowRandomEvent(GalleryStage& s, PlayerDuty duty, bool extraChoice) {
    s.LoginRole(ConfMatchEnum::MPB, duty);
    ConfigManger& config = ConfigManger::Instance();
    auto message = std::make_shared<RandEvtMessage>();
    message->Init(FastLink::Today());
    message->SetConfEvt(*config.GetRandomEventById(1));
    auto& choices = config.GetTable<ConfRandomEventChoose>()->GetList();
    if (extraChoice) {
        auto third = std::make_shared<ConfRandomEventChoose>(*config.GetRandomEventChooseList(1).back());
        third->Id = 1000;
        third->_chooseText = config.GetRandomEventChooseList(2).front()->_chooseText;
        choices.push_back(third);
    }
    ShowChained<RandomChooseUI>(s, std::make_shared<RandomChooseUIProperties>(message));
    if (extraChoice)
        choices.pop_back();
}

// One mail of each icon, listed by the game server's channel and kept for the mailbox.
void KeepMails() {
    namespace Key = ServicesTexts::MailKey;
    const long long now = TimeUtils::GetNowUtcSeconds();
    nlohmann::json list = nlohmann::json::array();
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
    for (const EmailData& mail : EmailManager::Instance().GetEmailDatas())
        if (mail.state == state && mail.itemDatas.empty() != rewards) {
            s.Show<EmailOpenUI>(std::make_shared<EmailOpenUIProperties>(mail));
            return;
        }
}

// Rewards of count kinds in the reward window, as a grant hands them over; the queue of an earlier
// state's window is dropped first, as the frame it waited on is gone.
void ShowRewards(GalleryStage& s, int count) {
    std::vector<ItemData> items;
    for (int i = 0; i < count; ++i)
        items.emplace_back(i % 2 == 0 ? ConfResourceEnum::MONEY : ConfResourceEnum::DIAMOND, 100 * (i + 1));
    UIUtil::ClearAllRewardInQueue();
    UIUtil::ShowRewards(std::move(items));
    s.Advance(1.8);
}

// The opening day of a role of that league, its club playing or not.
void ShowOpeningDay(GalleryStage& s, ConfMatchEnum league, bool ownClub) {
    s.LoginRole(league, PlayerDuty::PITCHER);
    Data::RoleData& role = *FastLink::RoleData();
    const auto club = static_cast<ConfTeamEnum>(FastLink::RoleMiniData()->clubId);
    if (ownClub)
        role.SetOpeningDayMatchup(ConfTeamEnum::BOS == club ? ConfTeamEnum::NYY : ConfTeamEnum::BOS, club);
    auto result = std::make_shared<OpeningDayResult>(ConfigManger::Instance().GetEventById(1));
    ShowChained<OpeningDayUI>(s, std::make_shared<OpeningDayUIProperties>(result));
    s.Advance(4);
}

// A contract offer of an MPB club to the logged-in role, with its goals, in that state.
std::shared_ptr<Data::ContractData> Offer(ConfTeamEnum club, Data::ContractState state) {
    ConfigManger& config = ConfigManger::Instance();
    ConfRow<ConfContract> row = config.GetConfContractBy(ConfMatchEnum::MPB, 1);
    OrderedMap<int, int> goals;
    for (const auto& goal : config.GetConfPersonalGoalsByMatchId(row->MatchId, PlayerDuty::PITCHER))
        if (goals.size() < 3)
            goals[goal->Id] = 0;
    auto offer = std::make_shared<Data::ContractData>();
    offer->NewContract(row->Id, EnumValue(club), Data::ContractTypeEnum::InvitingContract, Data::ContractState::Pending,
                       FastLink::Today(), row->TermDays, std::move(goals), row->BaseSalary, 30);
    FastLink::RoleData()->AddPendingContract(offer);
    offer->SetState(state);
    return offer;
}

// A draft board of 40, every fifth entry picked, the role's entry last among the picks with pick
// 7 when it was drafted.
void ShowDraftBoard(GalleryStage& s, bool drafted) {
    s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::BATTER);
    Data::DraftData& draft = FastLink::RoleData()->DraftData;
    draft.IsSignUp = drafted;
    draft.SetDraftOrder(drafted ? 7 : -1);
    const std::vector<ConfTeamEnum> clubs{ConfTeamEnum::NYY, ConfTeamEnum::BOS, ConfTeamEnum::TOR, ConfTeamEnum::LAD};
    std::vector<Data::DraftPlayer> board(40);
    for (std::size_t i = 0; i < board.size(); ++i) {
        board[i].InitData(fmt::format(GalleryTexts::DrafteeName, i + 1), clubs[i % clubs.size()], 20 + int(i % 3), false,
                          1 + int(i % 9));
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

// Regular seasons of the logged-in role's league that rank each division's clubs in the table's
// order, with the role's club at that rank of the first division.
void RankClubs(ConfMatchEnum league, std::size_t rank) {
    ConfigManger& config = ConfigManger::Instance();
    Data::MatchData& matches = FastLink::RoleData()->matchData();
    matches.seasons.erase(league);
    for (const auto& season : matches.CreateRegularMatchs(league)) {
        int wins = 60;
        for (const auto& club : config.GetTeamsByDivision(league, season->Division)) {
            auto line = std::make_shared<TeamData>(club->Id);
            line->gamePlayedWin = wins;
            line->gamePlayedLose = 60 - wins--;
            season->_teamDatas.push_back(line);
        }
    }
    const int first = config.GetConfMatchDivisions(league).front()->Id;
    FastLink::RoleMiniData()->clubId = config.GetTeamsByDivision(league, first).at(rank)->Id;
}

// The playoff of the role's league with its club at that rank, played until `until` holds: the
// visitor wins every game, but each pairing's first game of a round is drawn.
template <class Until>
void PlayPlayoff(ConfMatchEnum league, std::size_t rank, Until until) {
    RankClubs(league, rank);
    Data::RoleData& role = *FastLink::RoleData();
    auto playoff = std::dynamic_pointer_cast<PlayoffCompetition>(role.matchData().CreatePlayoffMatch(league).back());
    playoff->StartSeason(role.today);
    for (int day = 0; day < 200 && !playoff->IsAllEnd() && !until(*playoff); ++day) {
        if (auto schedule = playoff->PickMatchingSchedule(role.today)) {
            const int round = schedule->CfgSchedule()->Round;
            std::vector<TeamVs> games = playoff->GetBattleTeams(*schedule);
            for (TeamVs& vs : games) {
                const bool opening = playoff->GetBigScore(EnumValue(vs.AwayTeam), round).value_or(-1) < 0;
                vs.SetScore(3, opening ? 3 : 1);
            }
            playoff->UpdatePlayoffBattleResult(*schedule, games);
        }
        role.today = role.today.AddDays(1);
    }
}

template <class Screen = MiPBPlayoffSpiderUI>
void ShowBracket(GalleryStage& s, std::shared_ptr<const PopProperties> record) {
    ShowChained<Screen>(s, std::move(record));
    s.Advance(5);  // past the animation, the cup's shake included
}

void ShowBracketAfter(GalleryStage& s, std::size_t rank, std::function<bool(const PlayoffCompetition&)> until) {
    s.LoginRole(ConfMatchEnum::MiPB, PlayerDuty::BATTER);
    PlayPlayoff(ConfMatchEnum::MiPB, rank, until);
    ShowBracket(s, std::make_shared<MiPBPlayoffSpiderUIProperties>(false));
}

void ShowCLBBracketAfter(GalleryStage& s, std::size_t rank, std::function<bool(const PlayoffCompetition&)> until) {
    s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
    PlayPlayoff(ConfMatchEnum::CLB, rank, until);
    ShowBracket<CLBPlayoffSpiderUI>(s, std::make_shared<CLBPlayoffSpiderUIProperties>(false));
}

// The top league's bracket with the role's club at that rank of the AL, or of the NL; the
// two-half showing runs longer than the others.
void ShowMPBBracketAfter(GalleryStage& s, std::size_t rank, bool inNL, std::function<bool(const PlayoffCompetition&)> until) {
    s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
    PlayPlayoff(ConfMatchEnum::MPB, rank, until);
    if (inNL) {
        ConfigManger& config = ConfigManger::Instance();
        FastLink::RoleMiniData()->clubId =
            config.GetTeamsByDivision(ConfMatchEnum::MPB, EnumValue(ConfDivisionEnum::NL)).at(rank)->Id;
    }
    ShowBracket<MPBPlayoffSpiderUI>(s, std::make_shared<MPBPlayoffSpiderUIProperties>(false));
    s.Advance(4);
}

void ShowPlayoffTeams(GalleryStage& s, ConfMatchEnum league, bool qualified) {
    s.LoginRole(league, PlayerDuty::PITCHER);
    RankClubs(league, qualified ? 0 : 12);
    ShowChained<PlayoffPlayerUI>(s, std::make_shared<PlayoffPlayerUIProperties>());
    s.Advance(9);  // past the close button's fade
}

// The logged-in role's next game, played round by round as the next button plays them; nullptr
// when none comes within a bound of rounds.
std::shared_ptr<BattleResult> NextRoleGame() {
    for (int round = 0; round < 60; ++round) {
        GameLogic::RoundMgr().ResetNextResult();
        GameLogic::RoundMgr().Next(FastLink::RoleMiniData()->leagueLevel, false);
        const ConfMatchEnum matchId = FastLink::RoleMiniData()->matchId;
        const int side = EnumValue(LoadedRole::PlayerSide(matchId));
        for (const auto& match : FastLink::RoleData()->matchData().GetMatchList(matchId))
            if (auto game = std::dynamic_pointer_cast<BattleResult>(match->TodayBattleResult);
                game && game->Simulator && game->HasPlayerTeamInBattle(side))
                return game;
    }
    return nullptr;
}

std::shared_ptr<BattleResult> PlayRoleGame(GalleryStage& s, ConfMatchEnum league, PlayerDuty duty) {
    s.LoginRole(league, duty);
    return NextRoleGame();
}

// The MPB pitcher's first game for its national team in a world cup it joined today.
std::shared_ptr<BattleResult> PlayNationalGame(GalleryStage& s) {
    s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
    if (!NationalManager::Instance().JoinNationalMatch(ConfMatchEnum::WBC))
        return nullptr;
    NationalManager::Instance().NationalMatchStart(FastLink::Today(), ConfMatchEnum::WBC);
    return NextRoleGame();
}

// The box score of that role's next game; changed shows what the role's game does not have.
void ShowBoxScore(GalleryStage& s, const std::shared_ptr<BattleResult>& game,
                  const std::function<void(BattleResult&, LRegular::LRegularResultUIProperties&)>& changed = {}) {
    if (!game)
        return;
    auto record = std::make_shared<LRegular::LRegularResultUIProperties>(game);
    if (changed)
        changed(*game, *record);
    ShowChained<LRegular::LRegularResultUI>(s, record);
    s.Advance(2);
}

// The role's next game as the developer switch plays it, level, shown in the clutch duel after
// the given presses; withCard false spends the account's free card first. The game is played
// level rather than made so, so that its line score adds up to its score.
void ShowClutch(GalleryStage& s, PlayerDuty duty, bool withCard, const std::vector<std::string>& presses,
                double seconds) {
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
    if (account && !withCard && account->SystemFreePitchCardGive <= 0)
        account->AddSystemFreePitchCardGive();
    if (!withCard && GameLogic::ItemMgr().GetCount(ConfGoodsEnum::CLUTCH_CARD) > 0)
        GameLogic::ItemMgr().ReduceItem({ItemData(ConfResTypeEnum::GOODS, EnumValue(ConfGoodsEnum::CLUTCH_CARD),
                                                  GameLogic::ItemMgr().GetCount(ConfGoodsEnum::CLUTCH_CARD))},
                                        ItemChangeReason::ClutchIDo, false);
    ShowChained<ClutchBallUI>(s, std::make_shared<ClutchBallUIProperties>(game));
    s.Advance(0.5);
    for (const std::string& press : presses) {
        s.Driver().ClickOn("ClutchBallUI/" + press);
        s.Advance(0.3);
    }
    s.Advance(seconds);
}

// A hall of three years, this year's three first; the role among them when inducted.
void ShowHall(GalleryStage& s, bool roleInducted, double seconds) {
    s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
    const int year = FastLink::Today().Year();
    const std::vector<ConfTeamEnum> clubs{ConfTeamEnum::NYY, ConfTeamEnum::BOS, ConfTeamEnum::LAD};
    std::vector<HOFPlayer> hall;
    for (int i = 0; i < 7; ++i) {
        HOFPlayer player;
        player.Name = i == 1 && roleInducted ? std::string("Alex Rivera") : "Inductee " + std::to_string(i + 1);
        player.IsUser = i == 1 && roleInducted;
        player.TeamCode = clubs[std::size_t(i) % clubs.size()];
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

// The step-by-step view of the MPB pitcher's next game; then the presses given, by widget path.
void ShowBattleView(GalleryStage& s, const std::vector<std::string>& presses) {
    if (std::shared_ptr<BattleResult> game = PlayRoleGame(s, ConfMatchEnum::MPB, PlayerDuty::PITCHER))
        s.Show<SimDevBattleUI>(std::make_shared<SimDevBattleUIProperties>(0, game->Simulator, game->BattleData));
    for (const std::string& press : presses) {
        s.Driver().ClickOn("SimDevBattleUI/" + press);
        s.Advance(0.1);
    }
    s.Advance(1);
}

// The running contract of the logged-in role, with goals of its league: the first reached, the
// second under way, the third claimed, as many as asked.
void GiveGoals(int count) {
    Data::RoleData& role = *FastLink::RoleData();
    const auto& summary = *FastLink::RoleMiniData();
    auto goals = ConfigManger::Instance().GetConfPersonalGoalsByMatchId(EnumValue(summary.matchId),
                                                                        static_cast<PlayerDuty>(summary.duty));
    auto& contract = *role.CurrentContract;
    contract._goals.clear();
    contract._goalsClaimDict.clear();
    for (int i = 0; i < count && i < static_cast<int>(goals.size()); ++i) {
        contract._goals.Set(goals[i]->Id, i == 1 ? 0 : goals[i]->Target);
        if (i == 2)
            contract.ClaimGoal(goals[i]->Id);
    }
}

// Two offers waiting for an answer.
void GiveOffers() {
    Data::RoleData& role = *FastLink::RoleData();
    for (int club : {EnumValue(ConfTeamEnum::BOS), EnumValue(ConfTeamEnum::NYY)}) {
        auto offer = std::make_shared<Data::ContractData>();
        offer->NewContract(role.CurrentContract->CfgId, club, Data::ContractTypeEnum::InvitingContract,
                           Data::ContractState::Pending, role.today, 365, {}, 2000, 7);
        role.AddPendingContract(offer);
    }
}

// The ticker enters from the right edge of its strip: this long after (with the stage's settling)
// the shipped English message begins at the strip's left edge.
constexpr double HubTickerSeconds = 10.8;

// The hub as the game shows it, on a tab, for the seeded role of that league and duty after
// change has run on its records.
void ShowHub(GalleryStage& s, ConfMatchEnum league, PlayerDuty duty, const std::function<void(Data::RoleData&, Data::RoleMiniData&)>& change = {},
             int tab = NavigationUIProperties::MainTab) {
    s.LoginRole(league, duty);
    if (change)
        change(*FastLink::RoleData(), *FastLink::RoleMiniData());
    s.Show<NavigationUI>(std::make_shared<NavigationUIProperties>(tab));
    if (tab == NavigationUIProperties::MainTab)
        s.Advance(HubTickerSeconds);
}

// The settings over the hub in that language, both switches on or off; the choice stays for the
// states after it.
void ShowSettings(GalleryStage& s, const std::string& language, bool switchesOn) {
    ShowHub(s, ConfMatchEnum::MPB, PlayerDuty::BATTER);
    i18nManager::Instance().SetLanguageType(language);
    AudioManager::Instance().SetSoundSet(switchesOn);
    AudioManager::Instance().SetBgmSet(switchesOn);
    s.Show<SettingUI>();
}

// A week's calendar page over the month's end, that long after it opened.
void ShowCalendar(GalleryStage& s, double seconds) {
    s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
    UIController::Instance().OpenPanel(UIController::ScreenIdOf<CalendarUI>(),
                                       std::make_shared<CalendarUIProperties>(Date(2030, 3, 26), Date(2030, 4, 2), nullptr));
    s.Advance(seconds);
}

// A league's playoff that only tells how far the role's club went.
class DecidedPlayoff : public PlayoffMatch {
public:
    DecidedPlayoff(ConfMatchEnum league, int eliminatedRound) : PlayoffMatch(league, static_cast<int>(MatchStage::PLAYOFF), 0) {
        EliminatedRound = eliminatedRound;
        state = MatchScheduleState::PLAYING;
    }
    void DoBattle(MatchSchedule&) override {}
    void UpdatePlayoffBattleResult(MatchSchedule&, const std::vector<TeamVs>&) override {}
    void UpdateAfterClutch(int, ConfTeamEnum, int, ConfTeamEnum, int) override {}
};

// The hub of an MPB pitcher whose club is in its playoff (-1), went out in a round or missed it (0).
void ShowPlayoffHub(GalleryStage& s, int eliminatedRound) {
    ShowHub(s, ConfMatchEnum::MPB, PlayerDuty::PITCHER, [eliminatedRound](Data::RoleData& role, Data::RoleMiniData&) {
        role.matchData().seasons[ConfMatchEnum::MPB] = {std::make_shared<DecidedPlayoff>(ConfMatchEnum::MPB, eliminatedRound)};
    });
}

// The role's messages in each look: a function message waiting, handled and only read, then
// plain ones.
void AddMessages(int plain) {
    for (MessageState state : {MessageState::WaitingProcess, MessageState::Handled, MessageState::OnlyRead})
        if (auto energy = MessageFactory::CreateMessage<MessageBase>(ConfMainMsgTypeEnum::MSG_ENERGY))
            energy->SetState(state);
    for (int i = 0; i < plain; ++i)
        MessageFactory::CreateTextMessage(UIUtil::Local(i % 2 == 0 ? "main_ticker" : "tip_energy_short"));
}

// The All-Star rosters of the seeded MPB role of that duty, the role called up to the front of
// one side (AL or NL), as the All-Star event makes them.
std::shared_ptr<AllStarResult> AllStarRosters(GalleryStage& s, PlayerDuty duty, bool roleInAL) {
    s.LoginRole(ConfMatchEnum::MPB, duty);
    std::vector<int> al, nl;
    AllStarManager::Instance().MakeAllStarMemberList(al, nl);
    const int role = FastLink::RoleId();
    std::erase(al, role);
    std::erase(nl, role);
    std::vector<int>& side = roleInAL ? al : nl;
    // A pitcher role takes the place of its side's last pitcher.
    if (duty == PlayerDuty::PITCHER)
        for (auto id = side.rbegin(); id != side.rend(); ++id)
            if (Sim::IsPitchingPosition(Sim::SimHelper::Str2Pos(ConfigManger::Instance().GetConfPlayerById(*id)->Pos))) {
                side.erase(std::next(id).base());
                break;
            }
    side.insert(side.begin(), role);
    auto result = std::make_shared<AllStarResult>(ConfigManger::Instance().GetEventById(1));
    result->SetPlayerList(std::move(al), std::move(nl), {3, 1});
    return result;
}

// The All-Star game of a batter role on AL, 3-1, its MVP the role or NL's first player; played
// for the given seconds. The first hitters score, so that a picture in the show is the same each run.
void ShowAllStarGame(GalleryStage& s, bool roleMvp, double seconds) {
    auto result = AllStarRosters(s, PlayerDuty::BATTER, true);
    result->SetMvpPlayerId(roleMvp ? FastLink::RoleId() : result->NLPlayerList.front());
    auto record = std::make_shared<AllStarUIProperties>(result);
    std::vector<DTOs::AllStarUIScreen2OneFightDto> fights = record->Data.Screen2OneFightDtoList();
    for (DTOs::AllStarUIScreen2OneFightDto& fight : fights) {
        const bool alBats = fight.Screen2TeamItemDtoAL.IsOffense;
        auto& lineUp = alBats ? fight.Screen2PlayerItemDtoListAL : fight.Screen2PlayerItemDtoListNL;
        const int runs = alBats ? result->FinalScore.first : result->FinalScore.second;
        for (std::size_t i = 0; i < lineUp.size(); ++i) {
            lineUp[i].SetData(true, static_cast<int>(i) + 1);
            if (static_cast<int>(i) < runs)
                lineUp[i].Select();
        }
    }
    record->Data.SetDataScreen2(std::move(fights));
    ShowChained<AllStarUI>(s, record);
    s.Advance(seconds);
}

// The derby of the seeded MPB batter, played for the given seconds.
void ShowDerby(GalleryStage& s, double seconds) {
    s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
    auto result = std::make_shared<HomeRunResult>(ConfigManger::Instance().GetEventById(1));
    AllStarManager::Instance().MakeHomeRun(result->HomeRunVsList);
    ShowChained<HomeRunUI>(s, std::make_shared<HomeRunUIProperties>(result));
    s.Advance(seconds);
}

// A WBC of four groups of five in team order, played up to its stage: 0 groups only, 1 the
// knockouts, 2 the final won.
WBCMatch GalleryWBC(int stage) {
    using enum ConfTeamEnum;
    WBCMatch match(ConfMatchEnum::WBC, 1, 0);
    int team = EnumValue(W_JPN);
    for (int g = 1; g <= WBCMatch::GroupCount; ++g) {
        WBCGroup group;
        std::vector<ConfTeamEnum> teams;
        for (int i = 0; i < WBCGroup::Size; ++i)
            teams.push_back(static_cast<ConfTeamEnum>(team++));
        group.SetTeams(teams);
        group.Group = g;
        for (std::size_t i = 0; i + 1 < teams.size(); ++i)
            group.UpdateWinAndLose(teams[i], teams[i + 1]);
        match.groupList.push_back(group);
    }
    if (stage >= 1)
        match.singleKnockouts = {{WBCVs{W_JPN, W_TPE, 1, 0}, WBCVs{W_CUB, W_DOM, 0, 1}},
                                 {WBCVs{W_USA, W_VEN, 1, 0}, WBCVs{W_NLD, W_ISR, 1, 0}}};
    if (stage >= 2) {
        match.semiFinalVsList = {WBCVs{W_JPN, W_DOM, 1, 0}, WBCVs{W_USA, W_NLD, 1, 0}};
        match.finalVsList = {WBCVs{W_JPN, W_USA, 0, 1}};
    }
    return match;
}

// A CBC after its first group round, or after its final.
CBCMatch GalleryCBC(bool finalPlayed) {
    using enum ConfTeamEnum;
    CBCMatch match(ConfMatchEnum::CBC, 1, 0);
    const std::vector<std::vector<CBCVS>> rounds = {
        {CBCVS{Z_AMERICA, Z_ASIA, 5, 2}, CBCVS{Z_EUROPE, Z_OTHERREGION, 3, 3}},
        {CBCVS{Z_AMERICA, Z_EUROPE, 1, 4}, CBCVS{Z_ASIA, Z_OTHERREGION, 6, 2}},
        {CBCVS{Z_AMERICA, Z_OTHERREGION, 7, 0}, CBCVS{Z_ASIA, Z_EUROPE, 2, 1}}};
    for (int round = 1; round <= 4; ++round) {
        auto schedule = std::make_shared<MatchSchedule>();
        schedule->Init(2001100 + round, Date(2030, 3, 2 * round), Date(2030, 3, 2 * round), MatchScheduleState::INIT);
        match._schedules.push_back(schedule);
    }
    for (std::size_t r = 0; r < rounds.size(); ++r) {
        const int round = int(r) + 1;
        std::vector<CBCVS> pairings = rounds[r];
        for (CBCVS& vs : pairings)
            vs.AwayScore = vs.HomeScore = -1;
        match.groupStageVsList.Set(round, pairings);
        if (round > 1 && !finalPlayed)
            continue;
        for (const CBCVS& game : rounds[r]) {
            TeamVs vs(game.AwayTeam, game.HomeTeam, 0, 0);
            vs.SetScore(game.AwayScore, game.HomeScore);
            match.UpdateTeamWinLose(round, &vs, vs.HomeWin, vs.AwayWin, vs.AwayWin, vs.HomeWin);
        }
        match.roundScoreDict.Set(round, rounds[r]);
    }
    if (finalPlayed)
        match.finalVs = CBCVS{Z_AMERICA, Z_ASIA, 4, 3};
    return match;
}

void ShowLetter(GalleryStage& s, ConfMatchEnum matchId, bool open) {
    s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
    ShowChained<NationalInviteUI>(s, std::make_shared<NationalInviteUIProperties>(matchId));
    if (auto* letter = UIController::Instance().GetPanel<NationalInviteUI>(); letter && open) {
        letter->openLetterBtn->onClick.Raise();
        s.Advance(3);
    }
}


// The club tab, its standings, recovery and the season cool-down.
// Standings of every club of the league: each division's clubs from 40 wins down, two clubs a
// step level so that ties show; none when asked.
std::shared_ptr<ClubRankUIProperties> GalleryStandings(GalleryStage& s, ConfMatchEnum league, bool none = false) {
    s.LoginRole(league, PlayerDuty::BATTER);
    ConfigManger& config = ConfigManger::Instance();
    std::vector<TeamRankData> teams;
    if (!none)
        for (const auto& division : config.GetConfMatchDivisions(league)) {
            int step = 0;
            for (const auto& club : config.GetTeamsByDivision(league, division->Id)) {
                const int wins = 40 - (step++ / 2) * 3;
                teams.emplace_back(static_cast<ConfTeamEnum>(club->Id), wins, 60 - wins);
            }
        }
    const Data::RoleMiniData& summary = *FastLink::RoleMiniData();
    return std::make_shared<ClubRankUIProperties>(league, std::move(teams), summary.Division(), summary.Group());
}

// The schedule list of the seeded batter of that league after its first game and rounds more;
// until the league's playoff runs when asked (within a season's rounds).
void ShowSchedule(GalleryStage& s, ConfMatchEnum league, int rounds, bool untilPlayoff = false) {
    auto playRound = [] {
        GameLogic::RoundMgr().ResetNextResult();
        GameLogic::RoundMgr().Next(FastLink::RoleMiniData()->leagueLevel, false);
    };
    if (!PlayRoleGame(s, league, PlayerDuty::BATTER))
        return;
    for (int round = 0; round < rounds; ++round)
        playRound();
    for (int round = 0; untilPlayoff && round < 200 &&
                        FastLink::RoleData()->CurrentMatchStage() != static_cast<int>(MatchStage::PLAYOFF);
         ++round)
        playRound();
    s.Show<MoreScheduleUI>();
}

// The recovery page of the seeded CLB batter after change has run on its record.
void ShowRecover(GalleryStage& s, RecoverUIType page, const std::function<void(Data::RoleData&, Data::RoleMiniData&)>& change) {
    s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::BATTER);
    change(*FastLink::RoleData(), *FastLink::RoleMiniData());
    s.Show<RecoverUI>(std::make_shared<RecoverUIProperties>(page));
}

// The cool-down of the seeded MiPB pitcher's age with that much time left and that many diamonds.
MatchCdUI* ShowCoolDown(GalleryStage& s, std::chrono::seconds left, int diamonds) {
    s.LoginRole(ConfMatchEnum::MiPB, PlayerDuty::PITCHER);
    FastLink::RoleData()->SetAgeCd(FastLink::RoleMiniData()->age, TimeUtils::UTCNowByStartup() + left);
    GameData& account = *FastLink::GameData();
    account.SubDiamond(account.Diamond());
    account.AddDiamond(diamonds);
    s.Show<MatchCdUI>();
    return s.ScreenObject("MatchCdUI")->GetComponent<MatchCdUI>();
}

// The training screens' states: a batter of the top league, a course started and both coaches
// hired when asked, the role's free experience shared out.
void StartFirstCourse() {
    ITrainManager& training = GameLogic::TrainMgr();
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
    Data::DataManager::Instance().ResetExpAddTimes();
    if (UserAbility* top = role->GetAbility(role->GetAbilityList().back().Id))
        top->AddExp(100000000);
    s.Show<AllotExpUI>();
    auto* allot = UIController::Instance().GetPanel<AllotExpUI>();
    for (int i = 0; allot != nullptr && i < allotted; ++i)
        allot->addAbilityExpItemList[std::size_t(i)]->addBtn->onClick.Raise();
    s.Advance(1);
}

}  // namespace

// A screen issue adds its states here: the screen's id, a short state name, and how to reach the
// state from a fresh frame with the configuration ready, no screen shown and no role logged in.
// An upgrade screen of an MiPB pitcher (a batter for the bats) with the piece at that level.
// The developer panel of that league's role with its list scrolled so far (1 the top, 0 the end).
void ShowDevPanel(GalleryStage& s, ConfMatchEnum league, float scrolled) {
    s.LoginRole(league, PlayerDuty::BATTER);
    s.Show<DevUI>();
    if (Platform::GameObject* list = s.Driver().Find("DevUI/list"))
        list->GetComponent<Platform::UI::ScrollRect>()->SetVerticalNormalizedPosition(scrolled);
    s.Advance(0.2);
}

template <class Screen>
void ShowEquipUpgrade(GalleryStage& s, ConfArmorEnum kind, int level) {
    s.LoginRole(ConfMatchEnum::MiPB, PlayerDuty::PITCHER);
    FastLink::RoleData()->SetEquipLevel(kind, level);
    if constexpr (std::is_same_v<Screen, EquipUpgradeUI>)
        s.Show<Screen>(std::make_shared<EquipUpgradeUIProperties>(kind, level));
    else
        s.Show<Screen>();
}

const std::vector<GalleryState>& GalleryStates() {
    static const std::vector<GalleryState> states = WithDevToolsStates({
        {"LoadingUI", "rising", [](GalleryStage& s) { s.OpenLoading(false); s.Advance(1.5); }},
        {"LoadingUI", "ready", [](GalleryStage& s) { s.OpenLoading(true); s.Advance(3.5); }},

        {"CreateUI", "new", [](GalleryStage& s) {
             s.Show<CreateUI>(std::make_shared<CreateUIProperties>("LoadingUI"));
         }},
        {"SelectRoleUI", "several", [](GalleryStage& s) { s.Show<SelectRoleUI>(); }},
        {"SelectRoleUI", "one", [](GalleryStage& s) {
             s.KeepOnlyRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             s.Show<SelectRoleUI>();
         }},
        {"SelectRoleUI", "retired", [](GalleryStage& s) {
             s.MarkRetired(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             s.Show<SelectRoleUI>();
         }},
        {"SelectRoleUI", "radar", [](GalleryStage& s) {
             s.Show<SelectRoleUI>();
             if (Platform::GameObject* screen = s.ScreenObject("SelectRoleUI"))
                 screen->GetComponent<SelectRoleUI>()->propertyGraph->DrawPolygon({0.9f, 0.4f, 0.75f, 1, 0.2f, 0.6f}, true);
         }},
        {"TeamSelectUI", "pitcher", [](GalleryStage& s) { s.Show<TeamSelectUI>(NewRole(PlayerDuty::PITCHER)); }},
        {"SelectPosForBatterUI", "batter", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::BATTER);
             s.Show<SelectPosForBatterUI>();
         }},
        {"WelcomeUI", "greeting", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
             WelcomeUI::ShowForCurrentRole();
             s.Advance(WelcomeUI::kCloseShownAt + 1);
         }},
        {"RetireUI", "farewell", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             s.Show<RetireUI>();
             s.Advance(12);
         }},
        {"ReviewRateUI", "prompt", [](GalleryStage& s) { s.Show<ReviewRateUI>(); }},

        {"ConfirmUI", "content", [](GalleryStage& s) {
             s.Show<ConfirmUI>(std::make_shared<ConfirmUIProperties>(LongText(), false, false, false));
         }},
        {"GoodsTipsUI", "clutch-card", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
             s.Show<GoodsTipsUI>(std::make_shared<GoodsTipsUIProperties>(ItemData(ConfGoodsEnum::CLUTCH_CARD, 1)));
         }},
        {"HelpTipsUI", "help", [](GalleryStage& s) {
             s.Show<HelpTipsUI>(std::make_shared<HelpTipsUIProperties>(UIUtil::Local("game_update_title"), LongText()));
         }},
        {"GameUpdateUI", "soft", [](GalleryStage& s) {
             s.Show<GameUpdateUI>(std::make_shared<GameUpdateUIProperties>(1, LongText(), std::string(GalleryTexts::SampleStoreLink)));
         }},
        {"GameUpdateUI", "force", [](GalleryStage& s) {
             s.Show<GameUpdateUI>(std::make_shared<GameUpdateUIProperties>(2, LongText(), std::string(GalleryTexts::SampleStoreLink)));
         }},
        {"ForbidAccountUI", "region", [](GalleryStage& s) {
             s.Show<ForbidAccountUI>(std::make_shared<ForbidAccountUIProperties>(true));
         }},
        {"NpcSay", "empty", [](GalleryStage& s) { s.Show<NpcSay>(); }},

        {"TipsUI", "one", [](GalleryStage& s) { UIUtil::ShowTip(LongText()); s.Advance(0.3); }},
        {"TipsUI", "two", [](GalleryStage& s) {
             UIUtil::ShowTip(LongText());
             s.Advance(0.2);
             UIUtil::ShowTip(UIUtil::Local("tip_no_network"));
             s.Advance(0.3);
         }},
        {"SecondaryConfirmUI", "plain", [](GalleryStage&) { UIUtil::ShowSecondaryConfirm(LongText()); }},
        {"SecondaryConfirmUI", "with-diamonds", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             s.Show<SecondaryConfirmUI>(std::make_shared<SecondaryConfirmUIProperties>(
                 LongText(), nullptr, nullptr, false, false, true));
         }},
        {"ObtainItemsUI", "one", [](GalleryStage& s) { ShowRewards(s, 1); }},
        {"ObtainItemsUI", "eight", [](GalleryStage& s) { ShowRewards(s, 8); }},
        {"ObtainItemsUI", "twelve", [](GalleryStage& s) { ShowRewards(s, 12); }},
        {"WaitingUI", "waiting", [](GalleryStage& s) {
             s.Show<WaitingUI>(std::make_shared<WatingUIProperties>(-1));
             s.Advance(0.5);
         }},
        {"MatchStartBannerUI", "league", [](GalleryStage& s) {
             ShowChained<MatchStartBannerUI>(s, std::make_shared<MatchStartBannerUIProperties>(1001, 1));
             s.Advance(1.2);
         }},
        {"MatchStartBannerUI", "playoffs", [](GalleryStage& s) {
             ShowChained<MatchStartBannerUI>(s, std::make_shared<MatchStartBannerUIProperties>(1002, 2));
             s.Advance(1.2);
         }},
        {"MatchStartBannerUI", "world-cup", [](GalleryStage& s) {
             ShowChained<MatchStartBannerUI>(s, std::make_shared<MatchStartBannerUIProperties>(2001, 1));
             s.Advance(1.2);
         }},
        {"MatchStartBannerUI", "all-star", [](GalleryStage& s) {
             ShowChained<MatchStartBannerUI>(s, std::make_shared<MatchStartBannerUIProperties>(3001, 1));
             s.Advance(1.2);
         }},
        {"OpeningDayUI", "own-club-mpb", [](GalleryStage& s) { ShowOpeningDay(s, ConfMatchEnum::MPB, true); }},
        {"OpeningDayUI", "generic-clb", [](GalleryStage& s) { ShowOpeningDay(s, ConfMatchEnum::CLB, false); }},
        {"OpeningDayRewardUI", "gift", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             ShowChained<OpeningDayRewardUI>(s, std::make_shared<OpeningDayRewardUIProperties>());
             s.Advance(1);
         }},
        {"MemorialDayUI", "picture", [](GalleryStage& s) { s.Show<MemorialDayUI>(); s.Advance(1); }},

        // The contracts and the draft.
        {"ContractListUI", "offers", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             Offer(ConfTeamEnum::BOS, Data::ContractState::Pending);
             Offer(ConfTeamEnum::TOR, Data::ContractState::REJECTED);
             s.Show<ContractListUI>();
         }},
        {"ContractSignUI", "offer", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             s.Show<ContractSignUI>(std::make_shared<ContractSignUIProperties>(Offer(ConfTeamEnum::BOS, Data::ContractState::Pending)));
             s.Advance(3);
         }},
        {"ContractSignUI", "rejected", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             s.Show<ContractSignUI>(std::make_shared<ContractSignUIProperties>(Offer(ConfTeamEnum::TOR, Data::ContractState::REJECTED)));
             s.Advance(3);
         }},
        {"ContractUI", "running", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             s.Show<ContractUI>(std::make_shared<ContractUIProperties>(FastLink::RoleData()->CurrentContract, false));
             s.Advance(3);
         }},
        {"ChangeClubUI", "request", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             s.Show<ChangeClubUI>();
         }},
        {"ChangeClubUI", "refused", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
             s.Show<ChangeClubUI>();
         }},
        {"DraftSignUI", "invitation", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
             ShowChained<DraftSignUI>(s, std::make_shared<DraftSignUIProperties>());
         }},
        {"DraftTeamSelectUI", "three-clubs", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
             FastLink::RoleData()->DraftData.SetDraftOrder(5);
             ShowChained<DraftTeamSelectUI>(s, std::make_shared<DraftTeamSelectUIProperties>(
                                                   DraftManager::Instance().GetMiPBTeamCandidates(3)));
             s.Advance(3);
         }},
        {"DraftUI", "picked-end", [](GalleryStage& s) { ShowDraftBoard(s, true); }},
        {"DraftUI", "not-signed-end", [](GalleryStage& s) { ShowDraftBoard(s, false); }},
        // The playoff brackets and the playoff teams.
        {"MiPBPlayoffSpiderUI", "preview", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MiPB, PlayerDuty::BATTER);
             RankClubs(ConfMatchEnum::MiPB, 1);
             ShowBracket(s, std::make_shared<MiPBPlayoffSpiderUIProperties>(true));
         }},
        {"MiPBPlayoffSpiderUI", "mid-round-role", [](GalleryStage& s) {
             int days = 0;
             ShowBracketAfter(s, 2, [days](const PlayoffCompetition&) mutable { return days++ == 2; });
         }},
        {"MiPBPlayoffSpiderUI", "round-ended", [](GalleryStage& s) {
             ShowBracketAfter(s, 0, [](const PlayoffCompetition& p) { return p.IsRoundEnd(1); });
         }},
        {"MiPBPlayoffSpiderUI", "final-ended", [](GalleryStage& s) {
             ShowBracketAfter(s, 0, [](const PlayoffCompetition&) { return false; });
         }},
        {"MiPBPlayoffSpiderUI", "role-outside", [](GalleryStage& s) {
             ShowBracketAfter(s, 9, [](const PlayoffCompetition& p) { return p.IsRoundEnd(2); });
         }},
        {"MiPBPlayoffSpiderUI", "no-record", [](GalleryStage& s) { ShowBracket(s, nullptr); }},
        {"CLBPlayoffSpiderUI", "round-1", [](GalleryStage& s) {
             int days = 0;
             ShowCLBBracketAfter(s, 1, [days](const PlayoffCompetition&) mutable { return days++ == 1; });
         }},
        {"CLBPlayoffSpiderUI", "round-4-last-day", [](GalleryStage& s) {
             ShowCLBBracketAfter(s, 0, [](const PlayoffCompetition& p) { return p.IsRoundEnd(4); });
         }},
        {"CLBPlayoffSpiderUI", "champion", [](GalleryStage& s) {
             ShowCLBBracketAfter(s, 0, [](const PlayoffCompetition&) { return false; });
         }},
        {"CLBPlayoffSpiderUI", "role-outside", [](GalleryStage& s) {
             ShowCLBBracketAfter(s, 9, [](const PlayoffCompetition& p) { return p.IsRoundEnd(3); });
         }},
        // The top league's bracket.
        {"MPBPlayoffSpiderUI", "preview", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             RankClubs(ConfMatchEnum::MPB, 2);
             ShowBracket<MPBPlayoffSpiderUI>(s, std::make_shared<MPBPlayoffSpiderUIProperties>(true));
         }},
        {"MPBPlayoffSpiderUI", "round-1-role-al", [](GalleryStage& s) {
             int days = 0;
             ShowMPBBracketAfter(s, 2, false, [days](const PlayoffCompetition&) mutable { return days++ == 2; });
         }},
        {"MPBPlayoffSpiderUI", "round-1-role-nl", [](GalleryStage& s) {
             int days = 0;
             ShowMPBBracketAfter(s, 3, true, [days](const PlayoffCompetition&) mutable { return days++ == 2; });
         }},
        {"MPBPlayoffSpiderUI", "final-both-clubs", [](GalleryStage& s) {
             ShowMPBBracketAfter(s, 0, false, [](const PlayoffCompetition& p) { return p.IsRoundEnd(3); });
         }},
        {"MPBPlayoffSpiderUI", "champion", [](GalleryStage& s) {
             ShowMPBBracketAfter(s, 0, false, [](const PlayoffCompetition&) { return false; });
         }},
        {"PlayoffPlayerUI", "clb-in", [](GalleryStage& s) { ShowPlayoffTeams(s, ConfMatchEnum::CLB, true); }},
        {"PlayoffPlayerUI", "clb-out", [](GalleryStage& s) { ShowPlayoffTeams(s, ConfMatchEnum::CLB, false); }},
        {"PlayoffPlayerUI", "mipb-in", [](GalleryStage& s) { ShowPlayoffTeams(s, ConfMatchEnum::MiPB, true); }},
        {"PlayoffPlayerUI", "mipb-out", [](GalleryStage& s) { ShowPlayoffTeams(s, ConfMatchEnum::MiPB, false); }},
        {"PlayoffPlayerUI", "mpb-in", [](GalleryStage& s) { ShowPlayoffTeams(s, ConfMatchEnum::MPB, true); }},
        {"PlayoffPlayerUI", "mpb-out", [](GalleryStage& s) { ShowPlayoffTeams(s, ConfMatchEnum::MPB, false); }},
        // The box score and the screens it opens.
        {"ClutchBallUI", "select-pitcher-card", [](GalleryStage& s) { ShowClutch(s, PlayerDuty::PITCHER, true, {}, 6); }},
        {"ClutchBallUI", "select-pitcher-no-card", [](GalleryStage& s) { ShowClutch(s, PlayerDuty::PITCHER, false, {}, 6); }},
        {"ClutchBallUI", "select-batter-card", [](GalleryStage& s) { ShowClutch(s, PlayerDuty::BATTER, true, {}, 6); }},
        {"ClutchBallUI", "select-batter-no-card", [](GalleryStage& s) { ShowClutch(s, PlayerDuty::BATTER, false, {}, 6); }},
        {"ClutchBallUI", "ido-pitcher", [](GalleryStage& s) { ShowClutch(s, PlayerDuty::PITCHER, true, {"selectButtonPanel/IDoBtn"}, 1); }},
        {"ClutchBallUI", "ido-batter", [](GalleryStage& s) { ShowClutch(s, PlayerDuty::BATTER, true, {"selectButtonPanel/IDoBtn"}, 1); }},
        {"ClutchBallUI", "result-pitcher", [](GalleryStage& s) {
             ShowClutch(s, PlayerDuty::PITCHER, true, {"selectButtonPanel/IDoBtn", "pitchIDoButtonPanel/doPitchedBtn"}, 6);
         }},
        {"ClutchBallUI", "result-batter", [](GalleryStage& s) {
             ShowClutch(s, PlayerDuty::BATTER, true, {"selectButtonPanel/IDoBtn", "batIDoButtonPanel/doBattedBtn"}, 6);
         }},
        {"HOFUI", "first-frame", [](GalleryStage& s) { ShowHall(s, true, 0); }},
        {"HOFUI", "mid-way", [](GalleryStage& s) { ShowHall(s, true, 6); }},
        {"HOFUI", "end-role-inducted", [](GalleryStage& s) { ShowHall(s, true, 20); }},
        {"HOFUI", "end-role-not-inducted", [](GalleryStage& s) { ShowHall(s, false, 20); }},
        {"LRegularResultUI", "pitcher", [](GalleryStage& s) { ShowBoxScore(s, PlayRoleGame(s, ConfMatchEnum::MPB, PlayerDuty::PITCHER)); }},
        {"LRegularResultUI", "batter", [](GalleryStage& s) { ShowBoxScore(s, PlayRoleGame(s, ConfMatchEnum::CLB, PlayerDuty::BATTER)); }},
        {"LRegularResultUI", "not-played", [](GalleryStage& s) {
             ShowBoxScore(s, PlayRoleGame(s, ConfMatchEnum::MiPB, PlayerDuty::BATTER), [](BattleResult&, auto& record) {
                 record.NotPlayReason = LRegular::LRegularResultUIProperties::AbsenceText(PlayerAbsenceReason::NotGoodStatus);
             });
         }},
        {"LRegularResultUI", "after-duel", [](GalleryStage& s) {
             ShowBoxScore(s, PlayRoleGame(s, ConfMatchEnum::MiPB, PlayerDuty::PITCHER), [](BattleResult& game, auto&) { game.SetClutchDone(); });
         }},
        {"LRegularResultUI", "national", [](GalleryStage& s) { ShowBoxScore(s, PlayNationalGame(s)); }},
        {"SimDevBattleUI", "opened", [](GalleryStage& s) { ShowBattleView(s, {}); }},
        {"SimDevBattleUI", "reset-log", [](GalleryStage& s) {
             ShowBattleView(s, {"controls/resetBtn", "controls/startBtn", "controls/startBtn", "controls/startBtn"});
         }},
        {"SimDevBattleUI", "reset-teams", [](GalleryStage& s) {
             ShowBattleView(s, {"controls/resetBtn", "controls/startBtn", "controls/startBtn", "tabs/teamTabBtn"});
         }},
        {"DevUI", "clb-top", [](GalleryStage& s) { ShowDevPanel(s, ConfMatchEnum::CLB, 1); }},
        {"DevUI", "clb-upper", [](GalleryStage& s) { ShowDevPanel(s, ConfMatchEnum::CLB, 0.67f); }},
        {"DevUI", "clb-lower", [](GalleryStage& s) { ShowDevPanel(s, ConfMatchEnum::CLB, 0.33f); }},
        {"DevUI", "clb-end", [](GalleryStage& s) { ShowDevPanel(s, ConfMatchEnum::CLB, 0); }},
        {"DevUI", "mpb-top", [](GalleryStage& s) { ShowDevPanel(s, ConfMatchEnum::MPB, 1); }},
        {"DevUI", "mpb-end", [](GalleryStage& s) { ShowDevPanel(s, ConfMatchEnum::MPB, 0); }},
        {"DevUI", "clb-run", [](GalleryStage& s) {
             ShowDevPanel(s, ConfMatchEnum::CLB, 0);
             if (DevUI* panel = UIController::Instance().GetPanel<DevUI>())
                 panel->cLBPlayoffBtn->Press();
             s.Advance(0.5);
             UIController::Instance().HidePanel("MatchStartBannerUI");  // the season's banner, when it started one
             s.Advance(1.0);
         }},
        {"SimDevUI", "mpb", [](GalleryStage& s) { s.Show<SimDevUI>(); }},
        {"SimDevUI", "mipb-chosen", [](GalleryStage& s) {
             s.Show<SimDevUI>();
             s.Driver().ClickOn("SimDevUI/tabs/mipbTab");
             s.Advance(1);
             if (Platform::GameObject* screen = s.ScreenObject("SimDevUI")) {
                 screen->GetComponent<SimDevUI>()->RefreshAwayTeamList(2, true);
                 screen->GetComponent<SimDevUI>()->RefreshHomeTeamList(0, true);
             }
             s.Advance(1);
         }},
        {"PlayStepUI", "game", [](GalleryStage& s) {
             if (std::shared_ptr<BattleResult> game = PlayRoleGame(s, ConfMatchEnum::MPB, PlayerDuty::PITCHER))
                 s.Show<PlayStepUI>(std::make_shared<PlayStepUIProperties>(game->Simulator, game->BattleData));
             s.Advance(1);
         }},
        // The personal tab and the top bar.
        {"PersonalUI", "clb-goals", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::BATTER);
             GiveGoals(3);
             s.Show<PersonalUI>();
         }},
        {"PersonalUI", "mipb-offers", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MiPB, PlayerDuty::PITCHER);
             GiveOffers();
             s.Show<PersonalUI>();
         }},
        {"PersonalUI", "no-goals", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             GiveGoals(0);
             s.Show<PersonalUI>();
         }},
        {"ConfirmUI", "with-top-bar", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             s.Show<ConfirmUI>(std::make_shared<ConfirmUIProperties>(LongText(), false, true, true));
         }},
        // The hub: the main screen of each league and duty and in its main conditions, the bar on
        // each tab, and the message rows in each look.
        {"MainUI", "pitcher-clb", [](GalleryStage& s) { ShowHub(s, ConfMatchEnum::CLB, PlayerDuty::PITCHER); }},
        {"MainUI", "batter-clb", [](GalleryStage& s) { ShowHub(s, ConfMatchEnum::CLB, PlayerDuty::BATTER); }},
        {"MainUI", "pitcher-mipb", [](GalleryStage& s) { ShowHub(s, ConfMatchEnum::MiPB, PlayerDuty::PITCHER); }},
        {"MainUI", "batter-mipb", [](GalleryStage& s) { ShowHub(s, ConfMatchEnum::MiPB, PlayerDuty::BATTER); }},
        {"MainUI", "pitcher-mpb", [](GalleryStage& s) { ShowHub(s, ConfMatchEnum::MPB, PlayerDuty::PITCHER); }},
        {"MainUI", "batter-mpb", [](GalleryStage& s) { ShowHub(s, ConfMatchEnum::MPB, PlayerDuty::BATTER); }},
        {"MainUI", "injured", [](GalleryStage& s) {
             ShowHub(s, ConfMatchEnum::MPB, PlayerDuty::BATTER,
                     [](Data::RoleData& role, Data::RoleMiniData& summary) { summary.SetInjuryed(role.today.AddDays(12)); });
         }},
        {"MainUI", "low-energy", [](GalleryStage& s) {
             ShowHub(s, ConfMatchEnum::CLB, PlayerDuty::PITCHER, [](Data::RoleData& role, Data::RoleMiniData&) {
                 role.energy = 30;
                 role.status = 50;
             });
         }},
        {"MainUI", "fatigued", [](GalleryStage& s) {
             ShowHub(s, ConfMatchEnum::MPB, PlayerDuty::PITCHER, [](Data::RoleData& role, Data::RoleMiniData&) {
                 role.Fatigue = 7;
                 for (auto& [type, ability] : role._abilityDic)
                     ability.Level = MainUI::FatigueLevelFrom;  // the panel shows from this average on
             });
         }},
        {"MainUI", "national", [](GalleryStage& s) {
             ShowHub(s, ConfMatchEnum::MPB, PlayerDuty::BATTER,
                     [](Data::RoleData&, Data::RoleMiniData& summary) { summary.SetMatchId(ConfMatchEnum::WBC); });
         }},
        {"MainUI", "many-messages", [](GalleryStage& s) {
             ShowHub(s, ConfMatchEnum::MiPB, PlayerDuty::BATTER, [](Data::RoleData&, Data::RoleMiniData&) { AddMessages(9); });
             s.Advance(1);
         }},
        {"MainUI", "playoffs-in", [](GalleryStage& s) { ShowPlayoffHub(s, -1); }},
        {"MainUI", "playoffs-eliminated", [](GalleryStage& s) { ShowPlayoffHub(s, 2); }},
        {"MainUI", "playoffs-out", [](GalleryStage& s) { ShowPlayoffHub(s, 0); }},
        {"NavigationUI", "personal", [](GalleryStage& s) { ShowHub(s, ConfMatchEnum::CLB, PlayerDuty::BATTER, {}, 0); }},
        {"NavigationUI", "train", [](GalleryStage& s) { ShowHub(s, ConfMatchEnum::CLB, PlayerDuty::BATTER, {}, 1); }},
        {"NavigationUI", "club", [](GalleryStage& s) { ShowHub(s, ConfMatchEnum::CLB, PlayerDuty::BATTER, {}, 3); }},
        {"NavigationUI", "honor", [](GalleryStage& s) { ShowHub(s, ConfMatchEnum::CLB, PlayerDuty::BATTER, {}, 4); }},
        {"NavigationUI", "dark", [](GalleryStage& s) {
             ShowHub(s, ConfMatchEnum::CLB, PlayerDuty::BATTER);
             ActionManager::Guide::NeedDarkNav.Raise(true);
         }},
        // The All-Star screens and the home-run derby.
        {"AllStarPlayerUI", "al-hitter", [](GalleryStage& s) {
             ShowChained<AllStarPlayerUI>(s, std::make_shared<AllStarPlayerUIProperties>(AllStarRosters(s, PlayerDuty::BATTER, true)));
             s.Advance(3);
         }},
        {"AllStarPlayerUI", "nl-pitcher", [](GalleryStage& s) {
             ShowChained<AllStarPlayerUI>(s, std::make_shared<AllStarPlayerUIProperties>(AllStarRosters(s, PlayerDuty::PITCHER, false)));
             s.Advance(1);
             s.ScreenObject("AllStarPlayerUI")->GetComponent<AllStarPlayerUI>()->fullScreenNextBtn->Press();
             s.Advance(3);
         }},
        {"AllStarUI", "face-off", [](GalleryStage& s) { ShowAllStarGame(s, false, 5.75); }},
        {"AllStarUI", "result-role-mvp", [](GalleryStage& s) { ShowAllStarGame(s, true, 45); }},
        {"AllStarUI", "result", [](GalleryStage& s) { ShowAllStarGame(s, false, 45); }},
        {"HomeRunUI", "pairing", [](GalleryStage& s) { ShowDerby(s, 5.3); }},
        {"HomeRunUI", "ranking", [](GalleryStage& s) { ShowDerby(s, 45); }},
        // The round's results and standings, the regular season's ends, the playoff round's results.
        {"LRegularRoundResultUI", "two-tabs-mpb", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             ShowChained<LRegularRoundResultUI>(s, SeasonGalleryRecords::RoundResults(ConfMatchEnum::MPB));
         }},
        {"LRegularRoundResultUI", "four-tabs-clb", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::BATTER);
             ShowChained<LRegularRoundResultUI>(s, SeasonGalleryRecords::RoundResults(ConfMatchEnum::CLB));
         }},
        {"LRegularRoundRankUI", "mpb-marked", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             ShowChained<LRegularRoundRankUI>(s, SeasonGalleryRecords::RoundRank(ConfMatchEnum::MPB));
         }},
        {"LRegularRoundRankUI", "clb-marked", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
             ShowChained<LRegularRoundRankUI>(s, SeasonGalleryRecords::RoundRank(ConfMatchEnum::CLB));
         }},
        {"LRegularEndCLBUI", "empty-division", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
             ShowChained<LRegularEndCLBUI>(s, SeasonGalleryRecords::CLBEnd());
         }},
        {"LRegularEndMPBUI", "seeds", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             ShowChained<LRegularEndMPBUI>(s, SeasonGalleryRecords::MPBEnd());
         }},
        {"LRegularEndMiPBUI", "first", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MiPB, PlayerDuty::PITCHER);
             ShowChained<LRegularEndMiPBUI>(s, SeasonGalleryRecords::MiPBEnd(LRegularEndMiPBUIProperties::UIType::First, 2));
         }},
        {"LRegularEndMiPBUI", "second", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MiPB, PlayerDuty::BATTER);
             ShowChained<LRegularEndMiPBUI>(s, SeasonGalleryRecords::MiPBEnd(LRegularEndMiPBUIProperties::UIType::Second, 4));
         }},
        {"LPlayoffRoundResultUI", "four-pairs", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             ShowChained<LPlayoffRoundResultUI>(s, SeasonGalleryRecords::PlayoffResults(ConfMatchEnum::MPB, 4));
         }},
        {"LPlayoffRoundResultUI", "eight-pairs", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::BATTER);
             ShowChained<LPlayoffRoundResultUI>(s, SeasonGalleryRecords::PlayoffResults(ConfMatchEnum::CLB, 8));
         }},
        // Invitations and national tournaments.
        {"MPBInviteUI", "invitation", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MiPB, PlayerDuty::PITCHER);
             ShowChained<MPBInviteUI>(s, std::make_shared<MPBInviteUIProperties>());
         }},
        {"NationalInviteUI", "cbc-closed", [](GalleryStage& s) { ShowLetter(s, ConfMatchEnum::CBC, false); }},
        {"NationalInviteUI", "cbc-open", [](GalleryStage& s) { ShowLetter(s, ConfMatchEnum::CBC, true); }},
        {"NationalInviteUI", "wbc-closed", [](GalleryStage& s) { ShowLetter(s, ConfMatchEnum::WBC, false); }},
        {"NationalInviteUI", "wbc-open", [](GalleryStage& s) { ShowLetter(s, ConfMatchEnum::WBC, true); }},
        {"WBCResultUI", "groups", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             ShowChained<WBCResultUI>(s, std::make_shared<WBCResultUIProperties>(nullptr, GalleryWBC(0)));
         }},
        {"WBCResultUI", "knockouts", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             ShowChained<WBCResultUI>(s, std::make_shared<WBCResultUIProperties>(nullptr, GalleryWBC(1)));
         }},
        {"WBCResultUI", "champion", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             ShowChained<WBCResultUI>(s, std::make_shared<WBCResultUIProperties>(nullptr, GalleryWBC(2)));
         }},
        {"CBCResultUI", "round-1", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             ShowChained<CBCResultUI>(s, std::make_shared<CBCResultUIProperties>(nullptr, GalleryCBC(false), 2030,
                                                                                 ConfTeamEnum::Z_AMERICA));
         }},
        {"CBCResultUI", "final", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             ShowChained<CBCResultUI>(s, std::make_shared<CBCResultUIProperties>(nullptr, GalleryCBC(true), 2030,
                                                                                 ConfTeamEnum::Z_AMERICA));
         }},
        // The pitch types, the bats and the other equipment (the strip shows on the hub's states).
        {"PitchBallUpgradeUI", "in-grade", [](GalleryStage& s) { ShowEquipUpgrade<PitchBallUpgradeUI>(s, ConfArmorEnum::BALL, 15); }},
        {"PitchBallUpgradeUI", "grade-end", [](GalleryStage& s) { ShowEquipUpgrade<PitchBallUpgradeUI>(s, ConfArmorEnum::BALL, 20); }},
        {"PitchBallUpgradeUI", "max", [](GalleryStage& s) { ShowEquipUpgrade<PitchBallUpgradeUI>(s, ConfArmorEnum::BALL, 40); }},
        {"BatUpgradeUI", "bat-at-max", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MiPB, PlayerDuty::BATTER);
             FastLink::RoleData()->SetEquipLevel(ConfArmorEnum::BAT_HEAVY, 30);
             s.Show<BatUpgradeUI>();
             UIController::Instance().GetPanel<BatUpgradeUI>()->SelectBatType(ConfArmorEnum::BAT_HEAVY);
             s.Advance(1);
         }},
        {"EquipUpgradeUI", "plain", [](GalleryStage& s) { ShowEquipUpgrade<EquipUpgradeUI>(s, ConfArmorEnum::GLOVE, 14); }},
        {"EquipUpgradeUI", "break", [](GalleryStage& s) { ShowEquipUpgrade<EquipUpgradeUI>(s, ConfArmorEnum::SHOES, 19); }},
        {"EquipUpgradeUI", "max", [](GalleryStage& s) { ShowEquipUpgrade<EquipUpgradeUI>(s, ConfArmorEnum::GUARD, 40); }},
        {"PitchBallUI", "list", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             s.Show<PitchBallUI>();
             auto rows = std::make_shared<std::vector<PitchBallTechItemData>>();
             int level = 0;
             for (const auto& pitch : ConfigManger::Instance().GetAllConfPitchBalls())
                 rows->emplace_back(*pitch, std::exchange(level, level + 7));
             UIController::Instance().GetPanel<PitchBallUI>()->techListView->SetData(rows);
             s.Advance(1);
         }},
        // The next button's round and the calendar page after it.
        {"MainUI", "round-running", [](GalleryStage& s) {
             ShowHub(s, ConfMatchEnum::MPB, PlayerDuty::BATTER);
             MainUI& hub = *UIController::Instance().GetPanel<MainUI>();
             hub.nextBtn->interactable = false;
             hub.isNexting = true;
             RoundInputBlocker::Cover(UIController::Instance().uiFrame->Object());
             s.Advance(0.1);
         }},
        {"CalendarUI", "start", [](GalleryStage& s) { ShowCalendar(s, CalendarUI::EnterSeconds); }},
        {"CalendarUI", "counting", [](GalleryStage& s) { ShowCalendar(s, CalendarUI::EnterSeconds + 0.15); }},
        {"CalendarUI", "month-turned", [](GalleryStage& s) {
             ShowCalendar(s, CalendarUI::EnterSeconds + CalendarUI::CountSeconds + 0.1);
         }},
        // The settings in each language, the switches on and off.
        {"SettingUI", "zh-TW-off", [](GalleryStage& s) { ShowSettings(s, "zh-TW", false); }},
        {"SettingUI", "zh-CN-on", [](GalleryStage& s) { ShowSettings(s, "zh-CN", true); }},
        {"SettingUI", "en-on", [](GalleryStage& s) { ShowSettings(s, "en", true); }},  // last: English and sound on again
        // The club tab, its standings, recovery and the season cool-down.
        {"ClubUI", "mid-season", [](GalleryStage& s) {
             if (PlayRoleGame(s, ConfMatchEnum::CLB, PlayerDuty::BATTER))
                 for (int round = 0; round < 3; ++round) {
                     GameLogic::RoundMgr().ResetNextResult();
                     GameLogic::RoundMgr().Next(FastLink::RoleMiniData()->leagueLevel, false);
                 }
             s.Show<NavigationUI>(std::make_shared<NavigationUIProperties>(static_cast<int>(PanelIndex::Club)));
         }},
        {"ClubUI", "between-seasons", [](GalleryStage& s) {
             ShowHub(s, ConfMatchEnum::MPB, PlayerDuty::PITCHER, {}, static_cast<int>(PanelIndex::Club));
         }},
        {"ClubRankUI", "two-divisions", [](GalleryStage& s) { s.Show<ClubRankUI>(GalleryStandings(s, ConfMatchEnum::MiPB)); }},
        {"ClubRankUI", "four-divisions", [](GalleryStage& s) { s.Show<ClubRankUI>(GalleryStandings(s, ConfMatchEnum::CLB)); }},
        {"ClubRankUI", "top-league", [](GalleryStage& s) { s.Show<ClubRankUI>(GalleryStandings(s, ConfMatchEnum::MPB)); }},
        {"ClubRankUI", "none", [](GalleryStage& s) { s.Show<ClubRankUI>(GalleryStandings(s, ConfMatchEnum::MPB, true)); }},
        {"MoreScheduleUI", "empty", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             s.Show<MoreScheduleUI>();
         }},
        {"MoreScheduleUI", "two-tabs", [](GalleryStage& s) { ShowSchedule(s, ConfMatchEnum::MiPB, 0); }},
        {"MoreScheduleUI", "four-tabs-days-played", [](GalleryStage& s) { ShowSchedule(s, ConfMatchEnum::CLB, 4); }},
        {"MoreScheduleUI", "playoff", [](GalleryStage& s) { ShowSchedule(s, ConfMatchEnum::MiPB, 0, true); }},
        {"RecoverUI", "energy", [](GalleryStage& s) {
             ShowRecover(s, RecoverUIType::Energy, [](Data::RoleData& role, Data::RoleMiniData&) { role.energy = 60; });
         }},
        {"RecoverUI", "status-bad", [](GalleryStage& s) {
             ShowRecover(s, RecoverUIType::Status, [](Data::RoleData& role, Data::RoleMiniData&) { role.status = 40; });
         }},
        {"RecoverUI", "status-normal", [](GalleryStage& s) {
             ShowRecover(s, RecoverUIType::Status, [](Data::RoleData& role, Data::RoleMiniData&) { role.status = 70; });
         }},
        {"RecoverUI", "status-good", [](GalleryStage& s) {
             ShowRecover(s, RecoverUIType::Status, [](Data::RoleData& role, Data::RoleMiniData&) { role.status = 90; });
         }},
        {"RecoverUI", "injury", [](GalleryStage& s) {
             ShowRecover(s, RecoverUIType::Injury,
                         [](Data::RoleData& role, Data::RoleMiniData& summary) { summary.SetInjuryed(role.today.AddDays(5)); });
         }},
        {"RecoverUI", "fatigue", [](GalleryStage& s) {
             ShowRecover(s, RecoverUIType::Fatigue, [](Data::RoleData& role, Data::RoleMiniData&) { role.Fatigue = 8; });
         }},
        {"MatchCdUI", "red-price", [](GalleryStage& s) { ShowCoolDown(s, std::chrono::seconds(90061), 3); }},
        {"MatchCdUI", "video-only", [](GalleryStage& s) {
             // Every shipped row can be cleared: the screen is shown on a copy of the age's row that cannot.
             MatchCdUI* screen = ShowCoolDown(s, std::chrono::seconds(1500), 200);
             auto row = std::make_shared<ConfMatchCD>(*screen->config);
             row->CanClear = false;
             screen->config = row;
             screen->InitUI();
             s.Advance(0.5);
         }},
        {"MatchCdListUI", "table", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MiPB, PlayerDuty::PITCHER);
             s.Show<MatchCdListUI>();
         }},
        // The training tab, the coach choice, special training, the abilities and the allotment.
        {"TrainUI", "no-course", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             s.Show<TrainUI>();
         }},
        {"TrainUI", "course-coaches", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             StartFirstCourse();
             HireCoaches({2, 5});
             s.Show<TrainUI>();
         }},
        {"TrainPersonalUI", "energy", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             HireCoaches({1});
             const std::int64_t money = GameLogic::ItemMgr().GetCount(ConfResourceEnum::MONEY);
             GameLogic::ItemMgr().ReduceResource(ConfResourceEnum::MONEY, money - 1000, ItemChangeReason::DevUI, false);
             s.Show<TrainPersonalUI>(std::make_shared<TrainPersonalUIProperties>(Data::PersonalCoachType::EnergyCoach));
         }},
        {"TrainCourseUI", "rows", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             if (Data::SkillTrainData* done = FastLink::RoleData()->TrainData.GetSkillTrainData(3))
                 done->SetState(Data::SkillTrainSate::COMPLETE);
             GameLogic::AbilityMgr().AddAbilityLevel(2, 60);  // the second masterclass opens, by video
             s.Show<TrainCourseUI>();
         }},
        {"TrainCourseUI", "running", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             StartFirstCourse();
             s.Show<TrainCourseUI>();
         }},
        {"TrainCourseFinishUI", "level-up", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             ShowChained<TrainCourseFinishUI>(s, std::make_shared<VOTrainSpecialFinishData>(1, 90, 3, 4));
         }},
        {"TrainCourseFinishUI", "same-level", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             ShowChained<TrainCourseFinishUI>(s, std::make_shared<VOTrainSpecialFinishData>(1, 90, 4, 4));
         }},
        {"TrainCourseDoubleUI", "double", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             s.Show<TrainCourseDoubleUI>(std::make_shared<TrainCourseDoubleUIProperties>(1, 180, 4, 5));
         }},
        {"AllotExpUI", "fresh", [](GalleryStage& s) { ShowAllotment(s, 0); }},
        {"AllotExpUI", "half-used", [](GalleryStage& s) { ShowAllotment(s, 2); }},
        {"MyAbilityUI", "list", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             s.Show<MyAbilityUI>();
             s.Advance(1);
         }},
        // The season-end summaries, the season MVP, the honours, the club target and the coach.
        {"SeasonEndPersonalUI", "pitcher", [](GalleryStage& s) { SeasonEndGallery::ShowPersonal(s, PlayerDuty::PITCHER); }},
        {"SeasonEndPersonalUI", "batter", [](GalleryStage& s) { SeasonEndGallery::ShowPersonal(s, PlayerDuty::BATTER); }},
        {"SeasonEndTeamUI", "clb", [](GalleryStage& s) { SeasonEndGallery::ShowLeagueSummary(s, ConfMatchEnum::CLB); }},
        {"SeasonEndTeamUI", "mipb", [](GalleryStage& s) { SeasonEndGallery::ShowLeagueSummary(s, ConfMatchEnum::MiPB); }},
        {"SeasonEndTeamUI", "mpb", [](GalleryStage& s) { SeasonEndGallery::ShowLeagueSummary(s, ConfMatchEnum::MPB); }},
        {"MvpUI", "first-frame", [](GalleryStage& s) { SeasonEndGallery::ShowMvp(s, SeasonEndGallery::MvpWinner::Role, 0); }},
        {"MvpUI", "rolling", [](GalleryStage& s) { SeasonEndGallery::ShowMvp(s, SeasonEndGallery::MvpWinner::Other, 5); }},
        {"MvpUI", "role-won", [](GalleryStage& s) { SeasonEndGallery::ShowMvp(s, SeasonEndGallery::MvpWinner::Role, 13); }},
        {"MvpUI", "role-lost", [](GalleryStage& s) { SeasonEndGallery::ShowMvp(s, SeasonEndGallery::MvpWinner::Other, 13); }},
        {"MvpUI", "no-winner", [](GalleryStage& s) { SeasonEndGallery::ShowMvp(s, SeasonEndGallery::MvpWinner::None, 13); }},
        {"HonorGetUI", "season-mvp", [](GalleryStage& s) { SeasonEndGallery::ShowHonorGet(s); }},
        {"HonorUI", "personal", [](GalleryStage& s) { SeasonEndGallery::ShowHonorTab(s, false); }},
        {"HonorUI", "team", [](GalleryStage& s) { SeasonEndGallery::ShowHonorTab(s, true); }},
        {"ClubTargetUI", "start", [](GalleryStage& s) { SeasonEndGallery::ShowClubTarget(s, ClubTargetUITypeEnum::Start, false); }},
        {"ClubTargetUI", "met", [](GalleryStage& s) { SeasonEndGallery::ShowClubTarget(s, ClubTargetUITypeEnum::End, true); }},
        {"ClubTargetUI", "missed", [](GalleryStage& s) { SeasonEndGallery::ShowClubTarget(s, ClubTargetUITypeEnum::End, false); }},
        {"CoachEvalUI", "new-coach", [](GalleryStage& s) { SeasonEndGallery::ShowCoachEval(s); }},
        // The shop, the sponsors and the lucky ball, the achievements and the seven-day track.
        {"ShopUI", "clb", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
             s.Show<ShopUI>();
         }},
        {"ShopUI", "daily-one-sold-out", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             std::vector<ConfRow<ConfShopDaily>> offers;
             ShopManager::Instance().GetDailyShopItems(offers);
             if (!offers.empty())
                 FastLink::GameData()->AddShopDailyBuyed(offers.front()->Id);
             s.Show<ShopUI>();
         }},
        {"SponsorUI", "offers", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MiPB, PlayerDuty::PITCHER);
             s.Show<SponsorUI>();
         }},
        {"LuckyBallUI", "choice", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MiPB, PlayerDuty::BATTER);
             s.Show<LuckyBallUI>(std::make_shared<LckyBallUIProperties>(false, nullptr));
         }},
        {"LuckyBallWorkingUI", "level-1", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             auto level = ConfigManger::Instance().GetConfExchangeById(GameConst::LUCKYBALL_EXCHANGE_IDS[0]);
             GameLogic::ItemMgr().AddItem(ItemData::Parse(level->Reward).front(), ItemChangeReason::BuyExpBuf, false);
             s.Show<LuckyBallWorkingUI>();
         }},
        {"LuckyBallWorkingUI", "top-level", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             auto level = ConfigManger::Instance().GetConfExchangeById(GameConst::LUCKYBALL_EXCHANGE_IDS[2]);
             GameLogic::ItemMgr().AddItem(ItemData::Parse(level->Reward).front(), ItemChangeReason::BuyExpBuf, false);
             s.Show<LuckyBallWorkingUI>();
         }},
        {"Day7PrivilegeUI", "day-1", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::BATTER);
             FastLink::GameData()->day7RewardOpenTime = TimeUtils::GetNowUtcSeconds();
             s.Show<Day7PrivilegeUI>();
         }},
        {"Day7PrivilegeUI", "after-day-7", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::BATTER);
             FastLink::GameData()->day7RewardOpenTime = TimeUtils::GetNowUtcSeconds() - 8 * 86'400;
             for (int day : {1, 2, 4})
                 FastLink::GameData()->ClaimDay7Reward(day, true);
             s.Show<Day7PrivilegeUI>();
         }},
        {"RandomChooseUI", "two-choices", [](GalleryStage& s) { ShowRandomEvent(s, PlayerDuty::PITCHER, false); }},
        {"RandomChooseUI", "three-choices", [](GalleryStage& s) { ShowRandomEvent(s, PlayerDuty::BATTER, true); }},
        {"EmailUI", "loading", [](GalleryStage& s) {
             // The list's answer is held, as the main thread holds answers while a round runs.
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
             RoundGate::Close();
             s.Show<EmailUI>(std::make_shared<EmailUIProperties>(true));
         }},
        {"EmailUI", "one-of-each", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
             KeepMails();
             s.Show<EmailUI>(std::make_shared<EmailUIProperties>(false));
         }},
        {"EmailUI", "empty", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
             EmailManager::Instance().PaserEmailDatas(nlohmann::json::array());
             s.Show<EmailUI>(std::make_shared<EmailUIProperties>(false));
         }},
        {"EmailOpenUI", "rewards-unread", [](GalleryStage& s) { ShowMail(s, 0, true); }},
        {"EmailOpenUI", "rewards-read", [](GalleryStage& s) { ShowMail(s, 1, true); }},
        {"EmailOpenUI", "no-rewards", [](GalleryStage& s) { ShowMail(s, 0, false); }},
        {"AchvUI", "collapsed", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MiPB, PlayerDuty::PITCHER);
             s.Show<AchvUI>();
         }},
        {"AchvUI", "group-open-claimable", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             auto first = ConfigManger::Instance().GetConfAchvById(1);
             GameLogic::AchvMgr().UpdateProgress(static_cast<ConfAchvTriggerEnum>(first->TrigId), first->TrigValue, true);
             s.Show<AchvUI>();
             UIController::Instance().GetPanel<AchvUI>()->achvListView->OnDirectoryFoldOutClicked(0);
             s.Advance(1);
         }},
    });
    return states;
}

}  // namespace Pellagon::Gallery

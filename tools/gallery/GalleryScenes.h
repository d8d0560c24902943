#pragma once

// The scenes the gallery's states are built from: roles, games, records and screens made ready
// over a fresh frame.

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

// The club choice of a new role of that duty, as role creation hands it on.
std::shared_ptr<TeamSelectUIData> NewRole(PlayerDuty duty);

// A long localised text, to show how a window takes one.
std::string LongText();

// The first random event of the table waiting for the logged-in role's choice; with extraChoice,
// a third choice is offered as a table may configure one (the row goes again once shown).
void ShowRandomEvent(GalleryStage& s, PlayerDuty duty, bool extraChoice);

// One mail of each icon, listed by the game server's channel and kept for the mailbox.
void KeepMails();

void ShowMail(GalleryStage& s, int state, bool rewards);

// Rewards of count kinds in the reward window, as a grant hands them over; the queue of an earlier
// state's window is dropped first, as the frame it waited on is gone.
void ShowRewards(GalleryStage& s, int count);

// The opening day of a role of that league, its club playing or not.
void ShowOpeningDay(GalleryStage& s, ConfMatchEnum league, bool ownClub);

// A contract offer of an MPB club to the logged-in role, with its goals, in that state.
std::shared_ptr<Data::ContractData> Offer(ConfTeamEnum club, Data::ContractState state);

// A draft board of 40, every fifth entry picked, the role's entry last among the picks with pick
// 7 when it was drafted.
void ShowDraftBoard(GalleryStage& s, bool drafted);

// Regular seasons of the logged-in role's league that rank each division's clubs in the table's
// order, with the role's club at that rank of the first division.
void RankClubs(ConfMatchEnum league, std::size_t rank);

void ShowBracketAfter(GalleryStage& s, std::size_t rank, std::function<bool(const PlayoffCompetition&)> until);

void ShowCLBBracketAfter(GalleryStage& s, std::size_t rank, std::function<bool(const PlayoffCompetition&)> until);

// The top league's bracket with the role's club at that rank of the AL, or of the NL; the
// two-half showing runs longer than the others.
void ShowMPBBracketAfter(GalleryStage& s, std::size_t rank, bool inNL, std::function<bool(const PlayoffCompetition&)> until);

void ShowPlayoffTeams(GalleryStage& s, ConfMatchEnum league, bool qualified);

std::shared_ptr<BattleResult> PlayRoleGame(GalleryStage& s, ConfMatchEnum league, PlayerDuty duty);

// The MPB pitcher's first game for its national team in a world cup it joined today.
std::shared_ptr<BattleResult> PlayNationalGame(GalleryStage& s);

// The box score of that role's next game; changed shows what the role's game does not have.
void ShowBoxScore(GalleryStage& s, const std::shared_ptr<BattleResult>& game,
                  const std::function<void(BattleResult&, LRegular::LRegularResultUIProperties&)>& changed = {});

// The role's next game as the developer switch plays it, level, shown in the clutch duel after
// the given presses; withCard false spends the account's free card first. The game is played
// level rather than made so, so that its line score adds up to its score.
void ShowClutch(GalleryStage& s, PlayerDuty duty, bool withCard, const std::vector<std::string>& presses,
                double seconds);

// A hall of three years, this year's three first; the role among them when inducted.
void ShowHall(GalleryStage& s, bool roleInducted, double seconds);

// The step-by-step view of the MPB pitcher's next game; then the presses given, by widget path.
void ShowBattleView(GalleryStage& s, const std::vector<std::string>& presses);

// The running contract of the logged-in role, with goals of its league: the first reached, the
// second under way, the third claimed, as many as asked.
void GiveGoals(int count);

// Two offers waiting for an answer.
void GiveOffers();

// The hub as the game shows it, on a tab, for the seeded role of that league and duty after
// change has run on its records.
void ShowHub(GalleryStage& s, ConfMatchEnum league, PlayerDuty duty, const std::function<void(Data::RoleData&, Data::RoleMiniData&)>& change = {},
             int tab = NavigationUIProperties::MainTab);

// The settings over the hub in that language, both switches on or off; the choice stays for the
// states after it.
void ShowSettings(GalleryStage& s, const std::string& language, bool switchesOn);

// A week's calendar page over the month's end, that long after it opened.
void ShowCalendar(GalleryStage& s, double seconds);

// The hub of an MPB pitcher whose club is in its playoff (-1), went out in a round or missed it (0).
void ShowPlayoffHub(GalleryStage& s, int eliminatedRound);

// The role's messages in each look: a function message waiting, handled and only read, then
// plain ones.
void AddMessages(int plain);

// The All-Star rosters of the seeded MPB role of that duty, the role called up to the front of
// one side (AL or NL), as the All-Star event makes them.
std::shared_ptr<AllStarResult> AllStarRosters(GalleryStage& s, PlayerDuty duty, bool roleInAL);

// The All-Star game of a batter role on AL, 3-1, its MVP the role or NL's first player; played
// for the given seconds. The first hitters score, so that a picture in the show is the same each run.
void ShowAllStarGame(GalleryStage& s, bool roleMvp, double seconds);

// The derby of the seeded MPB batter, played for the given seconds.
void ShowDerby(GalleryStage& s, double seconds);

// A WBC of four groups of five in team order, played up to its stage: 0 groups only, 1 the
// knockouts, 2 the final won.
WBCMatch GalleryWBC(int stage);

// A CBC after its first group round, or after its final.
CBCMatch GalleryCBC(bool finalPlayed);

void ShowLetter(GalleryStage& s, ConfMatchEnum matchId, bool open);

// The club tab, its standings, recovery and the season cool-down.
// Standings of every club of the league: each division's clubs from 40 wins down, two clubs a
// step level so that ties show; none when asked.
std::shared_ptr<ClubRankUIProperties> GalleryStandings(GalleryStage& s, ConfMatchEnum league, bool none = false);

// The schedule list of the seeded batter of that league after its first game and rounds more;
// until the league's playoff runs when asked (within a season's rounds).
void ShowSchedule(GalleryStage& s, ConfMatchEnum league, int rounds, bool untilPlayoff = false);

// The recovery page of the seeded CLB batter after change has run on its record.
void ShowRecover(GalleryStage& s, RecoverUIType page, const std::function<void(Data::RoleData&, Data::RoleMiniData&)>& change);

// The cool-down of the seeded MiPB pitcher's age with that much time left and that many diamonds.
MatchCdUI* ShowCoolDown(GalleryStage& s, std::chrono::seconds left, int diamonds);

// The training screens' states: a batter of the top league, a course started and both coaches
// hired when asked, the role's free experience shared out.
void StartFirstCourse();

void HireCoaches(std::initializer_list<int> coaches);

void ShowAllotment(GalleryStage& s, int allotted);

// The developer panel of that league's role with its list scrolled so far (1 the top, 0 the end).
void ShowDevPanel(GalleryStage& s, ConfMatchEnum league, float scrolled);

// A screen of the chain after a round, shown with its record as the chain shows it.
template <class Screen>
void ShowChained(GalleryStage& s, std::shared_ptr<const PopProperties> record) {
    s.Show<Screen>(PopPanelProperties::Wrap(std::move(record)));
}

template <class Screen = MiPBPlayoffSpiderUI>
void ShowBracket(GalleryStage& s, std::shared_ptr<const PopProperties> record) {
    ShowChained<Screen>(s, std::move(record));
    s.Advance(5);  // past the animation, the cup's shake included
}

// An upgrade screen of an MiPB pitcher (a batter for the bats) with the piece at that level.
template <class Screen>
void ShowEquipUpgrade(GalleryStage& s, ConfArmorEnum kind, int level) {
    s.LoginRole(ConfMatchEnum::MiPB, PlayerDuty::PITCHER);
    FastLink::RoleData()->SetEquipLevel(kind, level);
    if constexpr (std::is_same_v<Screen, EquipUpgradeUI>)
        s.Show<Screen>(std::make_shared<EquipUpgradeUIProperties>(kind, level));
    else
        s.Show<Screen>();
}

// The states of each area, in the gallery's order; GalleryStates joins them into the one registry.
std::vector<GalleryState> StartStates();
std::vector<GalleryState> MatchStates();
std::vector<GalleryState> HubStates();
std::vector<GalleryState> CareerStates();

}  // namespace Pellagon::Gallery

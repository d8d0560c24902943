// The gallery's states of the equipment, the calendar, the settings, the club, recovery and training.
#include "GalleryScenes.h"

namespace Pellagon::Gallery {

// Builds the table of career states: each entry joins a screen name and a state name to a lambda
// that puts the screen on the stage it is given. Building the table opens nothing; a scene runs
// when its lambda is called. The lambdas log a role in, change its data, open the screen and
// sometimes advance the clock, and many leave this to the helpers in GalleryHubScenes.cpp. Role
// data is changed before the screen opens, edits to a panel's own fields come after. The settings
// entries set language and sound on shared managers, so their order in the table counts.
std::vector<GalleryState> CareerStates() {
    return {
        // The pitch types, the bats and the other equipment (the strip shows on the hub's states).
        {"PitchBallUpgradeUI", "in-grade", [](GalleryStage& s) { ShowEquipUpgrade<PitchBallUpgradeUI>(s, ConfArmorEnum::BALL, 15); }},
        {"PitchBallUpgradeUI", "grade-end", [](GalleryStage& s) { ShowEquipUpgrade<PitchBallUpgradeUI>(s, ConfArmorEnum::BALL, 20); }},
        {"PitchBallUpgradeUI", "max", [](GalleryStage& s) { ShowEquipUpgrade<PitchBallUpgradeUI>(s, ConfArmorEnum::BALL, 40); }},
        {"BatUpgradeUI", "bat-at-max", [](GalleryStage& s) {
             // The login comes first because the level below is written to the logged-in role, and
             // it has to be in place before the screen opens.
             s.LoginRole(ConfMatchEnum::MiPB, PlayerDuty::BATTER);
             FastLink::RoleData()->SetEquipLevel(ConfArmorEnum::BAT_HEAVY, 30);
             s.Show<BatUpgradeUI>();
             // The bat is selected on the open panel, so this has to follow Show; the extra second
             // then runs with the heavy bat selected.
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
             // std::exchange hands out the old value and stores the next one, so the rows get the
             // levels 0, 7, 14, 21 and so on, in configuration order.
             int level = 0;
             for (const auto& pitch : ConfigManger::Instance().GetAllConfPitchBalls())
                 rows->emplace_back(*pitch, std::exchange(level, level + 7));
             // The list view belongs to the open panel, so the rows made here can be set only
             // after Show.
             UIController::Instance().GetPanel<PitchBallUI>()->techListView->SetData(rows);
             s.Advance(1);
         }},
        // The next button's round and the calendar page after it.
        {"MainUI", "round-running", [](GalleryStage& s) {
             ShowHub(s, ConfMatchEnum::MPB, PlayerDuty::BATTER);
             MainUI& hub = *UIController::Instance().GetPanel<MainUI>();
             // The running look is set by hand: the button is disabled, isNexting is set and the
             // blocker covers the frame. No round is played, so the picture does not depend on a
             // game's result.
             hub.nextBtn->interactable = false;
             hub.isNexting = true;
             RoundInputBlocker::Cover(UIController::Instance().uiFrame->Object());
             s.Advance(0.1);
         }},
        {"CalendarUI", "start", [](GalleryStage& s) { ShowCalendar(s, CalendarUI::EnterSeconds); }},
        {"CalendarUI", "counting", [](GalleryStage& s) { ShowCalendar(s, CalendarUI::EnterSeconds + 0.15); }},
        {"CalendarUI", "month-turned", [](GalleryStage& s) {
             // The three calendar states are one opening stopped at different times: at
             // EnterSeconds, 0.15 s later, and here 0.1 s after both durations have run out.
             ShowCalendar(s, CalendarUI::EnterSeconds + CalendarUI::CountSeconds + 0.1);
         }},
        // The settings in each language, the switches on and off.
        {"SettingUI", "zh-TW-off", [](GalleryStage& s) { ShowSettings(s, "zh-TW", false); }},
        {"SettingUI", "zh-CN-on", [](GalleryStage& s) { ShowSettings(s, "zh-CN", true); }},
        {"SettingUI", "en-on", [](GalleryStage& s) { ShowSettings(s, "en", true); }},  // last: English and sound on again
        // The club tab, its standings, recovery and the season cool-down.
        {"ClubUI", "mid-season", [](GalleryStage& s) {
             // When PlayRoleGame returns false the three rounds are skipped, but the club tab is
             // still opened below.
             if (PlayRoleGame(s, ConfMatchEnum::CLB, PlayerDuty::BATTER))
                 for (int round = 0; round < 3; ++round) {
                     GameLogic::RoundMgr().ResetNextResult();
                     GameLogic::RoundMgr().Next(FastLink::RoleMiniData()->leagueLevel, false);
                 }
             // NavigationUI is opened directly because ShowHub would log a role in again after the
             // rounds just played.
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
             // Only the login happens here; the other schedule states go through ShowSchedule,
             // which plays a game first.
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
             // The injury date counts from the role's own day, not from the real clock: five days
             // after role.today. The day sits in the role data and the injury in the summary, so
             // this change uses both arguments.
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
             // Changing the copy leaves the shared configuration row as it was; the flag would
             // otherwise stay cleared for the states that follow.
             auto row = std::make_shared<ConfMatchCD>(*screen->config);
             row->CanClear = false;
             screen->config = row;
             // The screen was already set up from the shipped row when it opened, so InitUI has to
             // run again after the swap.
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
             // StartFirstCourse chooses by the role's duty, so it needs the login above; course
             // and coaches are both in place before the tab opens.
             StartFirstCourse();
             HireCoaches({2, 5});
             s.Show<TrainUI>();
         }},
        {"TrainPersonalUI", "energy", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
             HireCoaches({1});
             // The balance is read after HireCoaches, which adds money of its own. Taking all but
             // 1000 leaves the same sum whatever came before: from 9500, 8500 is taken.
             const std::int64_t money = GameLogic::ItemMgr().GetCount(ConfResourceEnum::MONEY);
             GameLogic::ItemMgr().ReduceResource(ConfResourceEnum::MONEY, money - 1000, ItemChangeReason::DevUI, false);
             s.Show<TrainPersonalUI>(std::make_shared<TrainPersonalUIProperties>(Data::PersonalCoachType::EnergyCoach));
         }},
        {"TrainCourseUI", "rows", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             // GetSkillTrainData can return null; then no course is marked complete and the scene
             // goes on.
             if (Data::SkillTrainData* done = FastLink::RoleData()->TrainData.GetSkillTrainData(3))
                 done->SetState(Data::SkillTrainSate::COMPLETE);
             GameLogic::AbilityMgr().AddAbilityLevel(2, 60);  // the second masterclass opens, by video
             s.Show<TrainCourseUI>();
         }},
        {"TrainCourseUI", "running", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             // The started course is what sets this state apart from "rows", which marks a course
             // complete and raises an ability instead.
             StartFirstCourse();
             s.Show<TrainCourseUI>();
         }},
        {"TrainCourseFinishUI", "level-up", [](GalleryStage& s) {
             s.LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
             // Only the last two values tell the finish states apart: 3 and 4 here for a gained
             // level, 4 and 4 below for none.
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
    };
}

}  // namespace Pellagon::Gallery

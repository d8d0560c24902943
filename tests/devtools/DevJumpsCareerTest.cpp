/*
 * Presses the career jump buttons of DevUI and checks where the career ends up: which schedules
 * have ended, the date, the league, the contract. Runs that play a season go on over many frames
 * and are followed by PressAndWait until the panel hides, while the other jumps get a tenth of a
 * second. Since a run hides the panel, DevUI is shown again before a further button is pressed.
 * Where a jump must stay quiet, the engine's error count is taken before the press and compared at
 * the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "DevToolsFixture.h"
#include "GalleryStage.h"
#include "career/GameLogic.h"
#include "devtools/DevJumps.h"
#include "devtools/DevUI.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfAbilityLevel.h"
#include "foundation/config/records/ConfTimeline.h"
#include "state/UserAbility.h"
#include "state/rules/GameUtil.h"
#include "platform/EngineLog.h"
#include "state/FastLink.h"
#include "state/ContractData.h"
#include "career/ISeasonManager.h"
#include "state/MatchBase.h"
#include "state/MatchData.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "ui/screens/flow/season/SeasonEndTeamUI.h"
#include "ui/shell/UIController.h"

namespace Pellagon {
namespace {

// The gallery's seeded careers, made once for the suite.
class DevJumpsCareerTest : public Testing::DevToolsTest {
protected:
    // A MiPB role in a regular season just started, the panel shown.
    Data::MatchData::MatchList RegularSeason() {
        Stage().Reopen();
        Stage().LoginRole(ConfMatchEnum::MiPB, PlayerDuty::BATTER);
        auto& matches = FastLink::RoleData()->matchData();
        // Old matches go first, so the list returned below holds just the season started here.
        matches.ClearMatches(ConfMatchEnum::MiPB);
        GameLogic::SeasonMgr().SeasonStart(FastLink::Today(), ConfMatchEnum::MiPB, MatchStage::REGULAR);
        Stage().Show<DevUI>();
        return matches.GetMatchesByMatchStage(ConfMatchEnum::MiPB, static_cast<int>(MatchStage::REGULAR));
    }
    void PressAndWait(const std::string& name) {
        const std::string path = "DevUI/" + std::string(DevUI::ListPath) + name;
        Stage().Driver().Find(path)->GetComponent<Platform::UI::Button>()->Press();
        // The hidden panel is the sign that the run is over, so DevUI has to be on screen before
        // the call, or the loop ends at once. The limit of 4000 frames, about 67 seconds of stage
        // time, keeps a run that does not finish from hanging the suite; the caller's own checks
        // then fail.
        for (int i = 0; i < 4000 && UIController::Instance().GetPanel<DevUI>()->Object().ActiveInHierarchy(); ++i)
            Stage().Advance(1.0 / 60);
    }
};

// Counts ended schedules wherever they stand in the list, so callers also look at the state of the
// schedule where play should have stopped.
int Ended(const MatchBase& match) {
    int ended = 0;
    for (int i = 0; i < match.ScheduleCount(); ++i)
        ended += match.ScheduleAt(i)->state == MatchScheduleState::END ? 1 : 0;
    return ended;
}

TEST_F(DevJumpsCareerTest, TheHalfJumpStopsBeforeTheStopScheduleOfEachDivision) {
    const auto matches = RegularSeason();
    ASSERT_FALSE(matches.empty());
    // Taken after the season start, so that only errors from the jump count.
    const auto errors = Platform::EngineLog::ErrorCount();
    PressAndWait("jumpHalfBtn");
    for (const auto& match : matches) {
        // With 10 schedules the stop is 10 / 2 - 1 = 4: indexes 0 to 3 are played and index 4 is
        // still open.
        const int stop = match->ScheduleCount() / 2 - 1;
        EXPECT_EQ(Ended(*match), stop);
        EXPECT_NE(match->ScheduleAt(stop)->state, MatchScheduleState::END);
    }
    // The date rests on the last schedule played, one before the stop: index 3 of 10.
    EXPECT_EQ(FastLink::Today(), matches.back()->ScheduleAt(matches.back()->ScheduleCount() / 2 - 2)->startDate);
    EXPECT_EQ(FastLink::RoleData()->FreeExp, 0);
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors);
}

TEST_F(DevJumpsCareerTest, ThePlayoffJumpLeavesTheLastScheduleAndASecondPressIsIgnored) {
    const auto matches = RegularSeason();
    ASSERT_FALSE(matches.empty());
    const std::string path = "DevUI/" + std::string(DevUI::ListPath) + "jumpPlayoffBtn";
    // No frame is advanced between this press and the next, so the second one meets the jump at
    // its very start.
    Stage().Driver().Find(path)->GetComponent<Platform::UI::Button>()->Press();
    PressAndWait("jumpPlayoffBtn");  // the second press while the jump runs only warns
    for (const auto& match : matches) {
        // With 10 schedules, 9 have ended and index 9 is left. A second run let through by the
        // extra press could have played that one too.
        EXPECT_EQ(Ended(*match), match->ScheduleCount() - 1);
        EXPECT_NE(match->ScheduleAt(match->ScheduleCount() - 1)->state, MatchScheduleState::END);
    }
}

}  // namespace
}  // namespace Pellagon

namespace Pellagon {
namespace {

TEST_F(DevJumpsCareerTest, NextLeagueMovesCLBToMiPBThenToMPBThenOnlyTips) {
    Stage().Reopen();
    Stage().LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
    Stage().Show<DevUI>();
    // Read before the first press, because the jump moves the date into the next year.
    const int year = FastLink::Today().Year();
    const std::string path = "DevUI/" + std::string(DevUI::ListPath) + "jumpNextLeagueBtn";
    auto press = [&] {
        Stage().Driver().Find(path)->GetComponent<Platform::UI::Button>()->Press();
        Stage().Advance(0.1);
    };
    press();
    // The later presses are checked through this same pointer, which therefore has to show the
    // role's live summary.
    const auto summary = FastLink::RoleMiniData();
    EXPECT_EQ(summary->leagueLevel, ConfMatchEnum::MiPB);
    // The new league begins on 1 February of the following year: a career standing in 2030 goes to
    // 1 February 2031.
    EXPECT_EQ(FastLink::Today(), Date(year + 1, 2, 1));
    EXPECT_TRUE(FastLink::RoleData()->matchData().GetMatchList(ConfMatchEnum::CLB).empty());
    ASSERT_NE(FastLink::RoleData()->CurrentContract, nullptr);
    EXPECT_EQ(FastLink::RoleData()->CurrentContract->State, Data::ContractState::RUNNING);
    // The running contract and the summary must name the same club after the move.
    EXPECT_EQ(FastLink::RoleData()->CurrentContract->ClubId, summary->clubId);
    press();
    EXPECT_EQ(summary->leagueLevel, ConfMatchEnum::MPB);
    EXPECT_EQ(summary->matchId, ConfMatchEnum::MPB);
    // MPB is the last step, so the club and the date are noted here to show that the third press
    // changes neither.
    const int club = summary->clubId;
    const Date today = FastLink::Today();
    press();
    EXPECT_EQ(summary->clubId, club);
    EXPECT_EQ(FastLink::Today(), today);
}

}  // namespace
}  // namespace Pellagon

namespace Pellagon {
namespace {

TEST_F(DevJumpsCareerTest, TheCLBRunPlaysEveryRunningScheduleAndHidesThePanel) {
    Stage().Reopen();
    Stage().LoginRole(ConfMatchEnum::CLB, PlayerDuty::BATTER);
    // Without matches the button has to start the season itself before it can play it.
    FastLink::RoleData()->matchData().ClearMatches(ConfMatchEnum::CLB);
    Stage().Show<DevUI>();
    const auto errors = Platform::EngineLog::ErrorCount();
    PressAndWait("cLBPlayoffBtn");  // the season starts first, since the role has none
    // Fetched after the run, since the season did not exist before the press.
    const auto matches = FastLink::RoleData()->matchData().GetMatchList(ConfMatchEnum::CLB);
    ASSERT_FALSE(matches.empty());
    for (const auto& match : matches) {
        Date earliest;
        Date latest;
        // The call returns false once no running schedule is left to take a date from, so the two
        // dates go unused here.
        EXPECT_FALSE(match->GetMatchingMinMaxDate(earliest, latest)) << "a schedule was left running";
        EXPECT_EQ(Ended(*match), match->ScheduleCount());
    }
    // Tells a finished run from one that merely used up the frame limit in PressAndWait.
    EXPECT_FALSE(UIController::Instance().GetPanel<DevUI>()->Object().ActiveInHierarchy());
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors);
}

}  // namespace
}  // namespace Pellagon

namespace Pellagon {
namespace {

TEST_F(DevJumpsCareerTest, TheClubSeasonEndCrownsTheFirstClubLineOfTheCLBCompetition) {
    Stage().Reopen();
    Stage().LoginRole(ConfMatchEnum::CLB, PlayerDuty::BATTER);
    FastLink::RoleData()->matchData().ClearMatches(ConfMatchEnum::CLB);
    Stage().Show<DevUI>();
    PressAndWait("cLBPlayoffBtn");  // a played season has its club lines
    const auto clb = FastLink::RoleData()->matchData().GetMatchList(ConfMatchEnum::CLB);
    ASSERT_FALSE(clb.empty());
    ASSERT_FALSE(clb.front()->GetTeamDatas().empty());
    // The run before has hidden the panel, and the next button sits on it.
    Stage().Show<DevUI>();
    const auto errors = Platform::EngineLog::ErrorCount();
    Stage().Driver().Find("DevUI/" + std::string(DevUI::ListPath) + "seasonEndTeamUIBtn")
        ->GetComponent<Platform::UI::Button>()->Press();
    Stage().Advance(0.1);
    const auto* screen = UIController::Instance().GetPanel<SeasonEndTeamUI>();
    ASSERT_NE(screen, nullptr);
    // The expected champion is read from the properties handed to the screen, not from its texts.
    const auto* record = screen->Properties()->As<SeasonEndTeamUIProperties>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->ChampionTeamData, clb.front()->GetTeamDatas().front());
    EXPECT_TRUE(record->AwardPlayerList.empty());
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors);
}

}  // namespace
}  // namespace Pellagon

namespace Pellagon {
namespace {

TEST_F(DevJumpsCareerTest, TheAbilityRaiseLeavesAnAbilityNearTheTopOfTheLevelTableAsItIs) {
    Stage().Reopen();
    Stage().LoginRole(ConfMatchEnum::MPB, PlayerDuty::BATTER);
    Stage().Show<DevUI>();
    // The top level comes from the table, so the test holds when the configuration gains or loses
    // levels.
    int top = 0;
    for (const auto& row : ConfigManger::Instance().GetTable<ConfAbilityLevel>()->GetList())
        top = std::max(top, row->Level);
    auto role = FastLink::RoleData();
    // A copy, so the old levels are still there to compare with after the press.
    const auto before = role->GetAbilityList();
    ASSERT_GE(before.size(), 2u);
    const ConfAbilityEnum nearTop = before.front().Id;
    // Five levels below the top, a raise by 10 would overshoot: with a top of 100 the ability
    // stands at 95 and would need 105. It is expected to stay at 95, not to be cut to 100.
    role->AddAbility(nearTop, UserAbility(nearTop, ConfigManger::Instance().GetConfAbilityLevelByLevel(top - 5)->TotalExp));
    const int nearLevel = role->GetAbility(nearTop)->Level;
    // Makes sure the experience given really put the ability inside that range, as the check after
    // the press would mean little otherwise.
    ASSERT_TRUE(nearLevel < top && nearLevel + 10 > top) << nearLevel << " of " << top;
    // Read after the ability was replaced, so the difference below comes from the press alone.
    const int total = FastLink::RoleMiniData()->abilityTotalLevel;
    Stage().Driver().Find("DevUI/" + std::string(DevUI::ListPath) + "addAbilityLevelBtn")
        ->GetComponent<Platform::UI::Button>()->Press();
    Stage().Advance(0.1);
    EXPECT_EQ(role->GetAbility(nearTop)->Level, nearLevel);
    int raised = 0;
    for (const UserAbility& old : before) {
        if (old.Id == nearTop)
            continue;
        const int now = role->GetAbility(old.Id)->Level;
        EXPECT_EQ(now, old.Level + 10) << EnumValue(old.Id);
        raised += now - old.Level;
    }
    // The total grows by the levels really gained, with nothing for the ability that was left
    // alone: three abilities, one of them near the top, add 20.
    EXPECT_EQ(FastLink::RoleMiniData()->abilityTotalLevel, total + raised);
}

TEST_F(DevJumpsCareerTest, TheCBCJumpGoesTwoWeeksBeforeTheInvitationOfTheTargetYear) {
    Stage().Reopen();
    Stage().LoginRole(ConfMatchEnum::MPB, PlayerDuty::PITCHER);
    Stage().Show<DevUI>();
    const int year = FastLink::Today().Year();
    // Worked out from the year before the press; an empty value means that the jump is refused.
    const std::optional<int> target = DevJumps::CbcTargetYear(year);
    const auto invite = GameUtil::GetTimelineByEvent(ConfEventTypeEnum::NationalInvite);
    ASSERT_NE(invite, nullptr);
    const auto errors = Platform::EngineLog::ErrorCount();
    Stage().Driver().Find("DevUI/" + std::string(DevUI::ListPath) + "jumpCbcYearBtn")
        ->GetComponent<Platform::UI::Button>()->Press();
    Stage().Advance(0.1);
    // An invitation on 20 March would put the career on 6 March of the target year.
    if (target)
        EXPECT_EQ(FastLink::Today(), Date(*target, invite->Month, invite->Day).AddDays(-14)) << year;
    else
        EXPECT_EQ(FastLink::Today().Year(), year) << "refused in a CBC year";
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors);
}

}  // namespace
}  // namespace Pellagon

namespace Pellagon {
namespace {

// A CLB run from the earliest running day plays from tomorrow on; from the latest day it only
// moves the date one day on, plays nothing, and the bar shows the whole.
TEST_F(DevJumpsCareerTest, TheCLBRunFromTheEarliestOrTheLatestDayPlaysFromTomorrow) {
    for (const bool fromLatest : {false, true}) {
        // Reopening on each pass gives the second run a fresh career instead of the season just
        // played.
        Stage().Reopen();
        Stage().LoginRole(ConfMatchEnum::CLB, PlayerDuty::BATTER);
        auto role = FastLink::RoleData();
        role->matchData().ClearMatches(ConfMatchEnum::CLB);
        GameLogic::SeasonMgr().SeasonStart(FastLink::Today(), ConfMatchEnum::CLB, MatchStage::REGULAR);
        const auto matches = role->matchData().GetMatchList(ConfMatchEnum::CLB);
        ASSERT_FALSE(matches.empty());
        Date earliest;
        Date latest;
        ASSERT_TRUE(matches.front()->GetMatchingMinMaxDate(earliest, latest));
        // Both dates come from the first division's running schedules, and the outcome is checked
        // on the schedules of every division.
        const Date start = fromLatest ? latest : earliest;
        role->SetToday(start);
        Stage().Show<DevUI>();
        const auto errors = Platform::EngineLog::ErrorCount();
        PressAndWait("cLBPlayoffBtn");
        for (const auto& match : matches)
            for (int i = 0; i < match->ScheduleCount(); ++i) {
                const auto& schedule = *match->ScheduleAt(i);
                // The comparison is strict, so games on the start day itself stay unplayed. From
                // the latest day no start date lies ahead, and the same line then expects that
                // nothing has ended.
                EXPECT_EQ(schedule.state == MatchScheduleState::END, start < schedule.startDate)
                    << fromLatest << " schedule " << i;
            }
        if (fromLatest) {
            EXPECT_EQ(FastLink::Today(), latest.AddDays(1));
            EXPECT_EQ(UIController::Instance().GetPanel<DevUI>()->progressText->GetText(), "100%");
        }
        EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors) << fromLatest;
    }
}

}  // namespace
}  // namespace Pellagon

namespace Pellagon {
namespace {

// The jumps one after another on one career: the playoff jump goes on from the half's stop, and
// the next league leaves the season behind; nothing logs an error.
TEST_F(DevJumpsCareerTest, HalfThenPlayoffThenNextLeagueComposeWithoutAnError) {
    const auto matches = RegularSeason();
    ASSERT_FALSE(matches.empty());
    // One baseline spans the three presses, so an error in any of them shows at the end.
    const auto errors = Platform::EngineLog::ErrorCount();
    PressAndWait("jumpHalfBtn");
    Stage().Show<DevUI>();
    PressAndWait("jumpPlayoffBtn");
    // The list from the season start is still valid here, as both jumps work on the same matches.
    // With 10 schedules the half jump ends 4 and the playoff jump 5 more, the same 9 as a playoff
    // jump on its own.
    for (const auto& match : matches) {
        EXPECT_EQ(Ended(*match), match->ScheduleCount() - 1);
        EXPECT_NE(match->ScheduleAt(match->ScheduleCount() - 1)->state, MatchScheduleState::END);
    }
    Stage().Show<DevUI>();
    Stage().Driver().Find("DevUI/" + std::string(DevUI::ListPath) + "jumpNextLeagueBtn")
        ->GetComponent<Platform::UI::Button>()->Press();
    Stage().Advance(0.1);
    EXPECT_EQ(FastLink::RoleMiniData()->leagueLevel, ConfMatchEnum::MPB);
    // The old league's matches are gone although their last schedules had not been played.
    EXPECT_TRUE(FastLink::RoleData()->matchData().GetMatchList(ConfMatchEnum::MiPB).empty());
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors);
}

}  // namespace
}  // namespace Pellagon

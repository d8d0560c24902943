/*
 * Plays league seasons through the season checker's buttons and compares its rows with the match
 * data behind them. A case opens the screen for a role, presses next or a league button, then
 * counts finished rows per stage; the longest one goes on into the playoff checker. The rows on
 * the screen and the matches in the role data are checked separately, since either could be wrong
 * alone.
 */
#include <set>

#include "DevToolsFixture.h"
#include "devtools/DevPlayoffCheckUI.h"
#include "devtools/DevSeasonCheckUI.h"
#include "devtools/rows/DevScheduleItem.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/util/RandUtil.h"
#include "state/FastLink.h"
#include "state/MatchBase.h"
#include "state/MatchData.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/TeamData.h"

namespace Pellagon {
namespace {

using Testing::DevToolsTest;

// Caps the pressing loops, so a checker that stops making progress fails the check after the loop
// instead of hanging the run.
constexpr int PressBound = 400;

class SeasonCheckTest : public DevToolsTest {
protected:
    // Login comes first because the screen opens for the role that is logged in. The returned
    // reference is read again after clicks, so the tests see the panel's current state.
    DevSeasonCheckUI& Open(ConfMatchEnum league, PlayerDuty duty = PlayerDuty::BATTER) {
        Stage().LoginRole(league, duty);
        Stage().Show<DevSeasonCheckUI>();
        return *UIController::Instance().GetPanel<DevSeasonCheckUI>();
    }
    // Counts the played rows of one stage; 1 is the regular season and 2 the playoffs. A press
    // that plays one regular row raises the count for stage 1 by one.
    static int Finished(const DevSeasonCheckUI& screen, int stage) {
        return static_cast<int>(std::count_if(screen.scheduleDataList.begin(), screen.scheduleDataList.end(),
                                              [&](const auto& row) { return row.IsFinish && row.stage == stage; }));
    }
    // Counts played and unplayed rows alike, so a stage is complete when Finished gives the same
    // number.
    static int Rows(const DevSeasonCheckUI& screen, int stage) {
        return static_cast<int>(std::count_if(screen.scheduleDataList.begin(), screen.scheduleDataList.end(),
                                              [&](const auto& row) { return row.stage == stage; }));
    }
    // Games across divisions count in both clubs' own divisions, so wins and losses balance over
    // the league.
    static void ExpectEveryScheduleEndedAndWinsEqualLosses(ConfMatchEnum league) {
        // Summed over all the league's matches before comparing: a club of one division beating a
        // club of another adds a win to one match and a loss to the other, so a single division
        // need not balance.
        int wins = 0, losses = 0;
        for (const auto& match : FastLink::RoleData()->matchData().GetMatchesByMatchStage(league, 1)) {
            for (int i = 0; i < match->ScheduleCount(); ++i)
                EXPECT_EQ(match->ScheduleAt(i)->state, MatchScheduleState::END) << match->ScheduleAt(i)->scheduleId;
            for (const auto& line : match->GetTeamDatas()) {
                wins += line->gamePlayedWin;
                losses += line->gamePlayedLose;
            }
        }
        // Without this, a league where nothing was counted would pass as 0 equal to 0.
        EXPECT_GT(wins, 0);
        EXPECT_EQ(wins, losses);
    }
};

TEST_F(SeasonCheckTest, OpeningForAMiPBRoleShowsCLBMovesTheRoleIntoItsFirstClubAndStartsItsSeason) {
    DevSeasonCheckUI& screen = Open(ConfMatchEnum::MiPB);
    const auto clubs = ConfigManger::Instance().GetCLBTeams();
    // Guards the front() below, which is undefined on an empty list.
    ASSERT_FALSE(clubs.empty());
    EXPECT_EQ(screen.currentMatchEnum, ConfMatchEnum::CLB);
    EXPECT_EQ(FastLink::RoleMiniData()->clubId, clubs.front()->Id);
    EXPECT_TRUE(DevSeasonCheckUI::HasInitMatch(ConfMatchEnum::CLB, MatchStage::REGULAR));
    EXPECT_TRUE(screen.clbRegularInitImg->ActiveSelf());
    EXPECT_FALSE(screen.clbPlayoffInitImg->ActiveSelf());
    const auto& regular = ConfigManger::Instance().GetConfSchedulesByMatchId(EnumValue(ConfMatchEnum::CLB), 1);
    // Compares the row count with the configured regular schedules, and stops on a mismatch before
    // the first row and first schedule are read.
    ASSERT_EQ(Rows(screen, 1), static_cast<int>(regular.size()));
    // A configured schedule holds a day offset, not a date: an offset of 3 puts the first row
    // three days after today.
    EXPECT_EQ(screen.scheduleDataList.front().date, FastLink::Today().AddDays(regular.front()->DaySinceStart));
    EXPECT_EQ(screen.devToday, FastLink::Today());
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(SeasonCheckTest, EachNextPlaysOneRowAndLeaguesKeepTheirPlayedRowsAcrossSwitches) {
    // A role moved into the first CLB club comes back to it after a switch.
    DevSeasonCheckUI& screen = Open(ConfMatchEnum::MiPB);
    for (int press = 1; press <= 3; ++press) {
        Click("DevSeasonCheckUI/actions/nextBtn");
        // Exactly one row per press, so the counts run 1, 2, 3; a press that played a whole day of
        // several rows would fail here.
        EXPECT_EQ(Finished(screen, 1), press);
        EXPECT_TRUE(screen.nextBtn->interactable);
    }
    // A copy, since the screen's own list changes when the league is switched.
    const auto played = screen.scheduleDataList;
    Click("DevSeasonCheckUI/leagues/mpbBtn");
    EXPECT_EQ(screen.currentMatchEnum, ConfMatchEnum::MPB);
    // The three presses belonged to CLB, so the other league starts with no played row.
    EXPECT_EQ(Finished(screen, 1), 0);
    Click("DevSeasonCheckUI/leagues/clbBtn");
    ASSERT_EQ(Finished(screen, 1), 3);
    // Compares row by row, because a season played anew could also show three finished rows but
    // with other scores.
    for (std::size_t i = 0; i < played.size(); ++i) {
        EXPECT_EQ(screen.scheduleDataList[i].IsFinish, played[i].IsFinish) << i;
        EXPECT_EQ(screen.scheduleDataList[i].awayScore, played[i].awayScore) << i;
    }
    // Coming back moved the role into a CLB club again, and the season that runs is kept.
    EXPECT_TRUE(Logged({"DevSeasonCheckUI", "CLB", "running already"}));
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(SeasonCheckTest, NextWorksAgainAfterTheCaseWithoutASeason) {
    DevSeasonCheckUI& screen = Open(ConfMatchEnum::CLB);
    // Takes the season away while the screen is open, so the next press meets a league without
    // matches.
    FastLink::RoleData()->matchData().ClearMatches(ConfMatchEnum::CLB);
    Click("DevSeasonCheckUI/actions/nextBtn");
    EXPECT_TRUE(Logged({"DevSeasonCheckUI", "no CLB regular season"}));
    // A press that ends early must still give the button back, or the tester could not go on.
    EXPECT_TRUE(screen.nextBtn->interactable);
    // Choosing the league again sets its season up, and the following press plays its first row.
    Click("DevSeasonCheckUI/leagues/clbBtn");
    Click("DevSeasonCheckUI/actions/nextBtn");
    EXPECT_EQ(Finished(screen, 1), 1);
}

TEST_F(SeasonCheckTest, APlayedRowOpensItsGameAndAnUnplayedOneOnlyWarns) {
    DevSeasonCheckUI& screen = Open(ConfMatchEnum::MiPB);
    // Three presses leave both kinds of row in the list: played ones and ones still open.
    for (int press = 0; press < 3; ++press)
        Click("DevSeasonCheckUI/actions/nextBtn");
    Stage().Advance(1);
    DevScheduleItem* played = nullptr;
    DevScheduleItem* open = nullptr;
    for (DevScheduleItem* item : screen.devScheduleListView->Object().GetComponentsInChildren<DevScheduleItem>()) {
        // List items may hold no row; they are skipped before their data is read.
        if (item->data == nullptr)
            continue;
        // A finished row can carry -1 as its away score, so the score is tested too. The first
        // match of each kind is kept.
        if (item->data->IsFinish && item->data->awayScore != -1 && !played)
            played = item;
        if (!item->data->IsFinish && !open)
            open = item;
    }
    ASSERT_NE(played, nullptr);
    ASSERT_NE(open, nullptr);
    // Unequal flags mean exactly one of the two images is shown.
    EXPECT_TRUE(played->winImage->ActiveSelf() != played->loseImage->ActiveSelf());
    EXPECT_FALSE(played->noMatchThisRound->ActiveSelf());
    // Copied before the click, so the log check does not depend on the item still showing the same
    // row.
    const int unplayed = open->data->scheduleId;
    open->clickButton->onClick.Raise();
    Stage().Advance(0.5);
    EXPECT_TRUE(Logged({"DevSeasonCheckUI", "row " + std::to_string(unplayed), "no game"}));
    // The unplayed row goes first: once the played row has opened the viewer, this check could no
    // longer tell the two clicks apart.
    EXPECT_FALSE(IsOpen("DevMatchCommentaryUI"));
    played->clickButton->onClick.Raise();
    Stage().Advance(1);
    EXPECT_TRUE(IsOpen("DevMatchCommentaryUI"));
    EXPECT_EQ(NewErrors(), 0u);
}

// Over seeds and leagues: the checker plays the whole regular season once, then the first
// playoff row opens the playoff checker, which steps the bracket to its end.
TEST_F(SeasonCheckTest, AWholeSeasonAndItsBracketArePlayedOnceWithoutErrors) {
    // Two seeds times three leagues give six runs, and the trace names the one that failed.
    for (unsigned seed : {11u, 23u}) {
        for (ConfMatchEnum league : {ConfMatchEnum::CLB, ConfMatchEnum::MiPB, ConfMatchEnum::MPB}) {
            SCOPED_TRACE(testing::Message() << EnumToString(league) << " seed " << seed);
            // Each run starts from a reopened stage, and the seed is set before the screen opens,
            // so the season's set-up is covered by it as well.
            Stage().Reopen();
            RandUtil::SetSeed(seed);
            // A baseline per run: the count goes on growing over the six runs, so only the
            // difference can be compared.
            const std::uint64_t errors = Platform::EngineLog::ErrorCount();
            DevSeasonCheckUI& screen = Open(league);
            if (league != ConfMatchEnum::CLB)
                Click(league == ConfMatchEnum::MiPB ? "DevSeasonCheckUI/leagues/mipbBtn" : "DevSeasonCheckUI/leagues/mpbBtn");
            for (int press = 0; press < PressBound && Finished(screen, 1) < Rows(screen, 1); ++press)
                Click("DevSeasonCheckUI/actions/nextBtn");
            // Tells a finished season from a loop that ran out of presses.
            ASSERT_EQ(Finished(screen, 1), Rows(screen, 1));
            ExpectEveryScheduleEndedAndWinsEqualLosses(league);
            // Finishing the last regular row must not set the playoffs up yet; the next press does
            // that and opens the bracket.
            EXPECT_FALSE(DevSeasonCheckUI::HasInitMatch(league, MatchStage::PLAYOFF));
            Click("DevSeasonCheckUI/actions/nextBtn");
            ASSERT_TRUE(IsOpen("DevPlayoffCheckUI"));
            EXPECT_TRUE(DevSeasonCheckUI::HasInitMatch(league, MatchStage::PLAYOFF));
            DevPlayoffCheckUI& bracket = *UIController::Instance().GetPanel<DevPlayoffCheckUI>();
            // Walks the schedules afresh on each call, so the loop below sees what the latest
            // press changed.
            const auto allEnded = [&] {
                for (int i = 0; i < bracket.playoffMatch->ScheduleCount(); ++i)
                    if (bracket.playoffMatch->ScheduleAt(i)->state != MatchScheduleState::END)
                        return false;
                return true;
            };
            for (int press = 0; press < PressBound && !allEnded(); ++press)
                Click("DevPlayoffCheckUI/header/nextBtn");
            EXPECT_TRUE(allEnded());
            if (league == ConfMatchEnum::CLB) {
                EXPECT_NE(bracket.playoffMatch->finalChampion, ConfTeamEnum::NONE);
                EXPECT_EQ(bracket.finalChampionTeam->teamNameText->GetText(),
                          std::string(EnumToString(bracket.playoffMatch->finalChampion)));
                EXPECT_FALSE(bracket.finalChampionTeam->scoreText->Object().ActiveSelf());
            }
            // Past the last round of MiPB and MPB the end-of-round update names the round it lacks.
            const std::uint64_t expected = league == ConfMatchEnum::CLB ? 0 : 1;
            EXPECT_EQ(Platform::EngineLog::ErrorCount() - errors, expected);
        }
    }
    // The generator's seed is shared state; clearing it keeps 23 from reaching the cases that
    // follow.
    RandUtil::SetSeed(std::nullopt);
}

TEST_F(SeasonCheckTest, TheRunToThePlayoffsRepeatsNoRowAndWorksOnce) {
    DevSeasonCheckUI& screen = Open(ConfMatchEnum::CLB);
    // One click plays all the regular rows and stops short of the playoffs, hence no finished row
    // in stage 2 and no playoff set up.
    Click("DevSeasonCheckUI/actions/next2PlayoffBtn");
    EXPECT_EQ(Finished(screen, 1), Rows(screen, 1));
    EXPECT_EQ(Finished(screen, 2), 0);
    EXPECT_FALSE(DevSeasonCheckUI::HasInitMatch(ConfMatchEnum::CLB, MatchStage::PLAYOFF));
    // The run cannot be started a second time, because the button is disabled once it is done.
    EXPECT_FALSE(screen.next2PlayoffBtn->Enabled());
    ExpectEveryScheduleEndedAndWinsEqualLosses(ConfMatchEnum::CLB);
    EXPECT_EQ(NewErrors(), 0u);
}

}  // namespace
}  // namespace Pellagon

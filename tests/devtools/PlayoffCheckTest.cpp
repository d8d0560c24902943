/*
 * Drives the playoff checker and the game viewer through the fixture, clicking buttons by path and
 * reading the panels' widgets and data back. The first test enters the bracket from a finished
 * regular season, opens it again, then steps it day by day. The second hands the viewer a day's
 * data built by hand.
 */
#include "DevToolsFixture.h"
#include "devtools/DevMatchCommentaryUI.h"
#include "devtools/DevPlayoffCheckUI.h"
#include "devtools/DevSeasonCheckUI.h"
#include "state/FastLink.h"
#include "state/RoleMiniData.h"

namespace Pellagon {
namespace {

class PlayoffCheckTest : public Testing::DevToolsTest {
protected:
    // The CLB regular season played by the season checker, whose next row starts the playoff.
    DevPlayoffCheckUI& StartClbPlayoff() {
        Stage().LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
        Stage().Show<DevSeasonCheckUI>();
        Click("DevSeasonCheckUI/actions/next2PlayoffBtn");
        Click("DevSeasonCheckUI/actions/nextBtn");
        return *UIController::Instance().GetPanel<DevPlayoffCheckUI>();
    }
    // Joins club and score of each slot, so comparing two snapshots catches a change in either.
    static std::vector<std::string> Names(const DevPlayoffCheckUI::Slots& slots) {
        std::vector<std::string> names;
        for (const DevPlayoffTeamItem* slot : slots)
            names.push_back(slot->teamNameText->GetText() + "/" + slot->scoreText->GetText());
        return names;
    }
    // A game that has already ended still counts, because only its start date is compared with the
    // screen's day.
    static bool GameOn(const DevPlayoffCheckUI& screen) {
        for (int i = 0; i < screen.playoffMatch->ScheduleCount(); ++i)
            if (screen.playoffMatch->ScheduleAt(i)->startDate == screen.today)
                return true;
        return false;
    }
};

TEST_F(PlayoffCheckTest, OpeningTwiceShowsEachScheduleOnceAndDaysBetweenRoundsOnlyMoveTheDate) {
    DevPlayoffCheckUI& screen = StartClbPlayoff();
    ASSERT_TRUE(IsOpen("DevPlayoffCheckUI"));
    // Both values are copied before the second opening. The screen is held by reference, so
    // reading them later would compare it with itself.
    const int schedules = screen.playoffMatch->ScheduleCount();
    const Date first = screen.today;
    EXPECT_EQ(first, screen.playoffMatch->FirstSchedule()->startDate);
    EXPECT_FALSE(screen.r1Teams.front()->teamNameText->GetText().empty());
    auto record = std::make_shared<DevPlayoffCheckUIProperties>();
    record->MatchId = ConfMatchEnum::CLB;
    Stage().Show<DevPlayoffCheckUI>(record);
    EXPECT_EQ(static_cast<int>(screen.playoffDatas.size()), schedules);
    EXPECT_EQ(screen.today, first);

    // Press until the first round is decided, then on to a day without a game.
    for (int press = 0; press < 10 && GameOn(screen); ++press)
        Click("DevPlayoffCheckUI/header/nextBtn");
    // Stops here if ten presses were not enough, since the checks below need a day without a game.
    ASSERT_FALSE(GameOn(screen));
    const auto before = Names(screen.r1Teams);
    // The press moves today on, and the log line must name the day that was left.
    const Date day = screen.today;
    Click("DevPlayoffCheckUI/header/nextBtn");
    EXPECT_TRUE(Logged({"DevPlayoffCheckUI", "no playoff schedule on", day.ToShortString()}));
    EXPECT_EQ(screen.today, day.AddDays(1));
    EXPECT_EQ(Names(screen.r1Teams), before);
    // The deciding press wrote the first round's series wins and the second round's names.
    EXPECT_NE(screen.r1Teams.front()->scoreText->GetText(), "-");
    EXPECT_FALSE(screen.r2Teams.front()->teamNameText->GetText().empty());
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(PlayoffCheckTest, TheViewerOfADayWithoutTheAwayTeamShowsAnEmptyLineScoreAndSaysWhy) {
    Stage().LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
    auto day = std::make_shared<Data::BattleData>();
    // The id is the one field set, so the log check can recognise this day by 77.
    day->scheduleId = 77;
    UIController::Instance().ShowPanel<DevMatchCommentaryUI>(
        std::make_shared<DevMatchCommentaryUIProperties>(day, ConfTeamEnum::NYY, ConfTeamEnum::BOS, nullptr));
    Stage().Advance(1);
    const DevMatchCommentaryUI& viewer = *UIController::Instance().GetPanel<DevMatchCommentaryUI>();
    EXPECT_TRUE(viewer.inningDatas.empty());
    EXPECT_TRUE(Logged({"DevMatchCommentaryUI", "schedule 77", "NYY"}));
}

}  // namespace
}  // namespace Pellagon

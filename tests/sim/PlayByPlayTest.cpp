/*
 * Tests the play-by-play log from both ends: how PlayByPlayLogger keeps records by inning, and
 * what sentence each kind of record gives. Records come from the logger's Create methods or are
 * built by hand, and their text is compared with the phrases of SimTexts::Log or with whole
 * sentences. Player -99 has no configured row, so expected lines are built from whatever name
 * LoggerUtil gives for that id. Where a fallback phrase should also warn, a ConfigLogCapture
 * counts the warnings.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "foundation/config/ConfigLogCapture.h"
#include "sim/LoggerUtil.h"
#include "sim/PlayByPlayLogger.h"
#include "sim/PosIndex2Position.h"

namespace Pellagon::Sim {
namespace {

namespace L = SimTexts::Log;

TEST(PlayByPlayTest, EmptyInningGivesAnEmptyListThatIsNotKept) {
    PlayByPlayLogger logger;
    EXPECT_TRUE(logger.GetEvents(3).empty());
    // Asking for inning 3 must not create an entry for it.
    EXPECT_EQ(logger.Count(), 0u);
}

TEST(PlayByPlayTest, AllEventsOrderInningsNumerically) {
    PlayByPlayLogger logger;
    // Logged out of order on purpose: compared as text, 10 would come before 2.
    for (int inning : {10, 2, 1})
        logger.CreateSideLog(SideLogType::SideStart, inning, 1, 7);
    logger.LogStat(2, 0, 5, TeamStatEnum::h, 1);
    std::vector<int> innings;
    for (const LogBase& record : logger.AllLogEvents())
        if (const auto* side = std::get_if<SideLog>(&record))
            innings.push_back(side->inning);
    EXPECT_EQ(innings, (std::vector<int>{1, 2, 10}));
    // Inning 2 holds its side record and the statistic logged after it.
    EXPECT_EQ(logger.GetEvents(2).size(), 2u);
}

// Statistics are kept apart from the other records; reading gives them back in the order logged.
TEST(PlayByPlayTest, StatisticsKeepTheirPlaceAmongOtherRecords) {
    PlayByPlayLogger logger;
    logger.LogStat(3, 0, 5, TeamStatEnum::h, 1);
    logger.CreatePitchResultLog(3, PitchResultLogType::Ball, 1, 0, std::nullopt);
    // A statistic added as a ready-made record must take its place just as one made by LogStat
    // does.
    logger.AddEvent(3, EventStat{1, 6, TeamStatEnum::po, 2});
    logger.CreateSideLog(SideLogType::SideOver, 3, 0, 9);
    const std::vector<LogBase> events = logger.GetEvents(3);
    // Stops the test on a wrong count, because the lines below index four events.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(std::get<EventStat>(events[0]).pid, 5);
    EXPECT_EQ(std::get<PitchResultLog>(events[1]).balls, 1);
    EXPECT_EQ(std::get<EventStat>(events[2]).amt, 2);
    EXPECT_EQ(std::get<SideLog>(events[3]).pitcherId, 9);
    EXPECT_EQ(logger.AllLogEvents().size(), 4u);
}

// A copy of a game's log goes on apart from the log it was copied from.
TEST(PlayByPlayTest, CopiedLogGrowsApart) {
    PlayByPlayLogger original;
    original.LogStat(4, 0, 5, TeamStatEnum::h, 1);
    // The copy takes player 5's statistic, adds 6, and is then moved and given 7, while the
    // original adds 8. That leaves 5, 8 in one log and 5, 6, 7 in the other, so neither may share
    // storage with the other.
    PlayByPlayLogger copy = original;
    copy.LogStat(4, 1, 6, TeamStatEnum::h, 1);
    PlayByPlayLogger moved = std::move(copy);
    moved.LogStat(4, 1, 7, TeamStatEnum::h, 1);
    original.LogStat(4, 0, 8, TeamStatEnum::h, 1);
    EXPECT_EQ(original.GetEvents(4).size(), 2u);
    EXPECT_EQ(moved.GetEvents(4).size(), 3u);
    EXPECT_EQ(std::get<EventStat>(original.GetEvents(4).back()).pid, 8);
    EXPECT_EQ(std::get<EventStat>(moved.GetEvents(4).back()).pid, 7);
}

TEST(PlayByPlayTest, Ordinals) {
    struct Case {
        int n;
        std::string_view suffix;
    };
    // The last digit chooses the suffix, except after 11, 12 and 13: 21 and 101 end like 1, but 11
    // and 111 take the general suffix.
    for (const Case& c : {Case{1, L::SuffixFirst}, Case{21, L::SuffixFirst}, Case{101, L::SuffixFirst},
                          Case{2, L::SuffixSecond}, Case{3, L::SuffixThird}, Case{4, L::SuffixGeneral},
                          Case{11, L::SuffixGeneral}, Case{12, L::SuffixGeneral}, Case{13, L::SuffixGeneral},
                          Case{111, L::SuffixGeneral}, Case{112, L::SuffixGeneral}})
        EXPECT_EQ(LoggerUtil::GetOrdinal(c.n), std::to_string(c.n) + std::string(c.suffix));
    // A missing number gives the default text rather than a suffix, and base 4 is named as home
    // plate.
    EXPECT_EQ(LoggerUtil::GetOrdinal(std::nullopt), L::Default);
    EXPECT_EQ(LoggerUtil::GetBaseName(4), L::HomePlate);
}

TEST(PlayByPlayTest, StrikeoutLineFollowsSwingingFlag) {
    PlayByPlayLogger logger;
    EXPECT_EQ(logger.CreateStrikeOutLog(1, true, 1, {-1, -1, -1}).LogText(), L::StrikeOutSwinging);
    EXPECT_EQ(logger.CreateStrikeOutLog(1, false, 2, {-1, -1, -1}).LogText(), L::StrikeOutLooking);
}

TEST(PlayByPlayTest, RunnersText) {
    // The runners below have ids 1 to 3 but are expected under this same name, so the test relies
    // on those ids having no row either.
    const std::string name = LoggerUtil::GetPlayerName(-99);  // no configured row
    // Both runners end where they began, which gives one phrase for all instead of a sentence for
    // each.
    Runners bothStay{{1, 1, 1, false, {}}, {2, 2, 2, false, {}}};
    EXPECT_EQ(LoggerUtil::FormatRunnersText(bothStay, false, false), L::AllRunnersHold);

    // A lone runner who stays is named together with his base.
    Runners oneStays{{1, 2, 2, false, {}}};
    EXPECT_EQ(LoggerUtil::FormatRunnersText(oneStays, false, false),
              name + std::string(L::RunnerStays) + "2nd" + std::string(L::RunnerClose));

    // The two who reach base 4 share one sentence, joined by the conjunction; the third, going
    // from 1 to 2, gets his own after the separator.
    Runners twoScore{{1, 2, 4, false, true}, {2, 3, 4, false, true}, {3, 1, 2, false, {}}};
    EXPECT_EQ(LoggerUtil::FormatRunnersText(twoScore, true, false),
              name + std::string(L::Conjunction) + name + std::string(L::RunnersScore) + std::string(L::LineSeparator) +
                  name + std::string(L::RunnerAdvances) + "2nd" + std::string(L::RunnerClose));
}

TEST(PlayByPlayTest, HitLinesAndFailures) {
    PlayByPlayLogger logger;
    auto& homer = logger.CreateHitResultLog(1, HitResultLog::Result::Hit, 1, std::nullopt, {8}, {}, 1, 4, false, 0,
                                            {-1, -1, -1});
    EXPECT_EQ(homer.LogText().rfind(L::HomeRun, 0), 0u);
    // The text is worked out from the fields at each call, so changing the returned record is
    // enough to make the next LogText throw: six bases is no hit.
    homer.numBases = 6;
    EXPECT_THROW(homer.LogText(), std::logic_error);
    ShootoutLog shot{ShootoutLogType::ShootoutShot, 0, 1, 2, {}, true, 1, std::nullopt};
    EXPECT_THROW(shot.LogText(), std::invalid_argument);
}

// The out phrase follows the ball and names the fielder by the position's display name; a ball with
// no out text of its own gets a neutral one, with a warning naming it.
TEST(PlayByPlayTest, CaughtOutFollowsTheBall) {
    struct Case {
        PALogType ball;
        std::string_view distance;
        std::string_view text;
    };
    const auto& d = SimTexts::FlyDistances;
    // The same fly ball changes phrase with its distance alone. Only the bunt, which falls back to
    // the neutral phrase, may warn.
    for (const Case& c : {Case{PALogType::Fly, d[2], L::FlyOut}, Case{PALogType::Fly, d[0], L::PopOut},
                          Case{PALogType::Line, {}, L::LineOut}, Case{PALogType::Bunt, {}, L::CaughtOut}}) {
        // Made anew for each case, so that one case's warning is not counted in the next.
        Testing::ConfigLogCapture log;
        HitResultLog play;
        play.result = HitResultLog::Result::FlyOut;
        play.posDefense = {3};
        play.outs = 1;
        play.ball = c.ball;
        play.distance = c.distance;
        EXPECT_EQ(play.LogText(), fmt::format(fmt::runtime(c.text), "2B"));
        EXPECT_EQ(log.Count("warning: ", {"Bunt"}), c.ball == PALogType::Bunt ? 1u : 0u);
    }
}

TEST(PlayByPlayTest, FielderWithoutDisplayNameGetsNeutralPhrase) {
    Testing::ConfigLogCapture log;
    EXPECT_EQ(LoggerUtil::GetFielderName(Position::_3B), "3B");
    EXPECT_EQ(LoggerUtil::GetFielderName(Position::None), L::UnknownFielder);
    // The warning gives the number behind Position::None, since there is no name to show.
    EXPECT_EQ(log.Count("warning: ", {"-1"}), 1u);
}

// A batted ball says its verb and ball once and goes where its fielder stands; every line closes
// its sentence, and the runners follow a play with one space or not at all.
TEST(PlayByPlayTest, LinesReadAsSentences) {
    const std::string name = LoggerUtil::GetPlayerName(-99);
    const auto cf = static_cast<int>(Position::CF);
    const auto& d = SimTexts::FlyDistances;
    struct Case {
        LogBase record;
        std::string line;
    };
    // The qualities "None" and "normal" must leave no word in the line, while "soft" is said. The
    // same direction "left" reads "to left-center" for the center fielder and "to the left side"
    // for fielder 5. The two steals differ in their last flag, which decides between caught and
    // safe.
    const std::vector<Case> cases{
        {PALog{PALogType::Line, -99, "left", "soft", {}, cf}, name + " lines a soft drive to left-center."},
        {PALog{PALogType::Line, -99, "left", "soft", {}, 5}, name + " lines a soft drive to the left side."},
        {PALog{PALogType::Fly, -99, "right", "None", d[1], 8}, name + " hits a shallow fly ball to right field."},
        {PALog{PALogType::Fly, -99, "middle", "None", d[0], 4}, name + " pops up to the middle."},
        {PALog{PALogType::Ground, -99, "middle", "normal", {}, 4}, name + " hits a ground ball up the middle."},
        {StealLog{StealLogType::StealEnd, -99, {}, 1, {}, 2, {}, 1, true, true}, name + " is caught stealing 2nd."},
        {StealLog{StealLogType::StealEnd, -99, {}, 1, {}, 3, {}, 0, true, false}, name + " beats the throw to 3rd."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LogText(c.record), c.line);

    PlayByPlayLogger logger;
    // Without runners the line is exactly the phrase for a single, with no space left at its end.
    EXPECT_EQ(logger.CreateHitResultLog(1, HitResultLog::Result::Hit, 1, std::nullopt, {7}, {}, 1, 1, false, 0,
                                        {1, -1, -1}).LogText(),
              L::Single);
    // With a runner, one space and his sentence follow the same phrase.
    EXPECT_EQ(logger.CreateHitResultLog(1, HitResultLog::Result::Hit, 1, std::nullopt, {7}, {{-99, 1, 2, false, {}}},
                                        1, 1, false, 0, {1, -99, -1}).LogText(),
              std::string(L::Single) + " " + name + " advances to 2nd.");
}

TEST(PlayByPlayTest, UnknownFielderNumberGivesPitcher) {
    EXPECT_EQ(PosIndex2Position{}[0], Position::P);
    // These numbers are not the scorer's: 4 is the shortstop here, where scorekeeping gives 4 to
    // the second baseman.
    EXPECT_EQ(PosIndex2Position{}[4], Position::SS);
}

}  // namespace
}  // namespace Pellagon::Sim

// The CBC result over hand-made and seeded tournaments.
#include "NationalFixture.h"

#include "competitions/CBCMatch.h"
#include "ui/screens/events/national/CBCResultUI.h"
#include "ui/screens/events/national/NationalTexts.h"
#include "ui/shell/UIUtil.h"

#include <random>

namespace Pellagon::Testing {
namespace {

// A test builds a match with Tournament, feeds scored rounds through Play, then either reads the
// derived data with Build or opens the real screen with ShowResult and inspects its widgets
// through Screen. Play must come before Build or ShowResult, because both read the match as it
// stands when they are called.
class CBCResultTest : public NationalScreensTest {
protected:
    // The group rounds and the final on their configured schedules, no game played.
    static CBCMatch Tournament() {
        CBCMatch match(ConfMatchEnum::CBC, 1, 0);
        using enum ConfTeamEnum;
        // Across the three rounds each of the four sides meets every other side once, which makes
        // six pairings. No scores are given here, so an untouched round stands for games still to
        // be played.
        match.groupStageVsList.Set(1, {CBCVS{Z_AMERICA, Z_ASIA}, CBCVS{Z_EUROPE, Z_OTHERREGION}});
        match.groupStageVsList.Set(2, {CBCVS{Z_ASIA, Z_OTHERREGION}, CBCVS{Z_AMERICA, Z_EUROPE}});
        match.groupStageVsList.Set(3, {CBCVS{Z_AMERICA, Z_OTHERREGION}, CBCVS{Z_ASIA, Z_EUROPE}});
        // Rounds 1 to 3 are the group stage and the fourth schedule is the final, so the final's
        // expected date is 3 March plus one day, Date(2030, 3, 4).
        for (int round = 1; round <= 4; ++round) {
            auto schedule = std::make_shared<MatchSchedule>();
            schedule->Init(2001100 + round, Date(2030, 3, round), Date(2030, 3, round), MatchScheduleState::INIT);
            match._schedules.push_back(schedule);
        }
        return match;
    }
    static void Play(CBCMatch& match, int round, std::vector<CBCVS> games) {
        for (const CBCVS& game : games) {
            // Both flags are 0 for a draw, so a level game counts as neither a win nor a loss for
            // either side.
            const int away = game.AwayScore > game.HomeScore, home = game.HomeScore > game.AwayScore;
            TeamVs vs(game.AwayTeam, game.HomeTeam, 0, 0);
            vs.SetScore(game.AwayScore, game.HomeScore);
            // Each flag is passed twice because one side's win is the other side's loss. An away
            // win of 5-2 gives away = 1 and home = 0, so the call receives 0, 1, 1, 0.
            match.UpdateTeamWinLose(round, &vs, home, away, away, home);
        }
        // The move comes last because the loop above still reads the games.
        match.roundScoreDict.Set(round, std::move(games));
    }
    // Z_AMERICA is passed as the user's side, which is why the tests expect the user mark and the
    // flag on that side.
    static CBCResultUIProperties Build(const CBCMatch& match) {
        return CBCResultUIProperties(nullptr, match, 2030, ConfTeamEnum::Z_AMERICA);
    }
    CBCResultUI& Screen() { return *controller_->GetPanel<CBCResultUI>(); }
    void ShowResult(const CBCMatch& match) {
        Show("CBCResultUI", std::make_shared<CBCResultUIProperties>(Build(match)));
    }
    // A pulsing text is recognised by a scale above 1, and a text at rest stays at exactly 1.
    float Scale(const Platform::UI::Text* text) { return text->Rect().LocalScale().x; }
};

TEST_F(CBCResultTest, AfterRoundOneOnlyItsLinePulsesTheOthersShowNoScoreAndTheFinalIsToBeDecided) {
    using enum ConfTeamEnum;
    CBCMatch match = Tournament();
    // The 5-2 win gives America 3 points and a net of 3, and Asia 0 points and a net of -3. The
    // 3-3 draw leaves two sides on 0 and 0, so they rank between them.
    Play(match, 1, {CBCVS{Z_AMERICA, Z_ASIA, 5, 2}, CBCVS{Z_EUROPE, Z_OTHERREGION, 3, 3}});
    const CBCResultUIProperties props = Build(match);
    const auto points = props.Data.CBCResultUIPointItemDtoList();
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0].ConfTeamEnum, Z_AMERICA);
    EXPECT_EQ(points[0].PointNum, 3);
    EXPECT_EQ(points[0].NetPointNum, 3);
    EXPECT_TRUE(points[0].IsUser);
    EXPECT_EQ(points[0].WinNum, 1);
    EXPECT_EQ(points[1].ConfTeamEnum, Z_EUROPE) << "the level sides keep the side-list order";
    EXPECT_EQ(points[1].PointNum, 0) << "a draw gives no points";
    EXPECT_EQ(points[3].ConfTeamEnum, Z_ASIA);
    EXPECT_EQ(points[3].NetPointNum, -3);
    const auto& lines = props.Data.CBCResultUIScheduleLineItemDtoList;
    ASSERT_EQ(lines.size(), 3u);
    // Tournament lists Asia's game first in round two, so finding America on the left shows that
    // the pairings were sorted.
    EXPECT_EQ(lines[1].CBCResultUIScheduleItemDtoLeft.AwayTeam, Z_AMERICA) << "pairings ordered by away side";
    EXPECT_EQ(lines[1].CBCResultUIScheduleItemDtoLeft.AwayNum, -1);
    EXPECT_FALSE(lines[1].HasScoreData());
    EXPECT_EQ(props.Data.FinalMatchDate, Date(2030, 3, 4));

    ShowResult(match);
    // Time has to pass before the scale is read, since a pulse that has just begun may still be at
    // 1.
    driver_.Advance(0.6);
    const auto& rows = Screen().cBCResultUIScheduleLineItemList;
    EXPECT_GT(Scale(rows[0]->cBCResultUIScheduleItemLeft->awayNumText), 1);
    EXPECT_FLOAT_EQ(Scale(rows[1]->cBCResultUIScheduleItemLeft->awayNumText), 1);
    EXPECT_EQ(rows[1]->cBCResultUIScheduleItemLeft->awayNumText->GetText(), UIUtil::Local(NationalTexts::KeyNoScore));
    CBCResultUIScheduleItem& draw = *rows[0]->cBCResultUIScheduleItemRight;
    // In a draw neither side won, so both team images are dimmed.
    EXPECT_FLOAT_EQ(draw.awayTeamImage->color.a, 0.4f);
    EXPECT_FLOAT_EQ(draw.homeTeamImage->color.a, 0.4f);
    CBCResultUIScheduleItem& won = *rows[0]->cBCResultUIScheduleItemLeft;
    EXPECT_TRUE(won.awayCountryImage->Object().ActiveSelf()) << "the user's flag on its own side only";
    EXPECT_FALSE(won.homeCountryImage->Object().ActiveSelf());
    EXPECT_TRUE(Screen().cBCResultUIFinalPanel->awayTBDImage->Object().ActiveSelf());
    EXPECT_FALSE(Screen().cBCResultUIFinalPanel->finalAwayTeamImage->Object().ActiveSelf());
}

TEST_F(CBCResultTest, LevelPointsAreOrderedByNetRuns) {
    using enum ConfTeamEnum;
    CBCMatch match = Tournament();
    // Both winners have 3 points, but Europe's net is 9 and America's is 1. America's game is
    // entered first, so entry order cannot explain Europe leading.
    Play(match, 1, {CBCVS{Z_AMERICA, Z_ASIA, 2, 1}, CBCVS{Z_EUROPE, Z_OTHERREGION, 9, 0}});
    const auto points = Build(match).Data.CBCResultUIPointItemDtoList();
    EXPECT_EQ(points[0].ConfTeamEnum, Z_EUROPE);
    EXPECT_EQ(points[1].ConfTeamEnum, Z_AMERICA);
}

TEST_F(CBCResultTest, AfterTheFinalOnlyItsPanelPulses) {
    using enum ConfTeamEnum;
    CBCMatch match = Tournament();
    Play(match, 1, {CBCVS{Z_AMERICA, Z_ASIA, 5, 2}, CBCVS{Z_EUROPE, Z_OTHERREGION, 3, 1}});
    Play(match, 2, {CBCVS{Z_AMERICA, Z_EUROPE, 1, 2}, CBCVS{Z_ASIA, Z_OTHERREGION, 3, 1}});
    Play(match, 3, {CBCVS{Z_AMERICA, Z_OTHERREGION, 4, 2}, CBCVS{Z_ASIA, Z_EUROPE, 0, 2}});
    // The final is set directly and not through Play, so it adds nothing to the group wins and
    // losses. Europe comes into it with three wins and America with two, and Europe loses 3-6,
    // hence its dimmed image below.
    match.finalVs = CBCVS{Z_EUROPE, Z_AMERICA, 3, 6};
    ShowResult(match);
    driver_.Advance(0.6);
    // Round three is complete too, yet its line must stay still once the final has a score.
    for (CBCResultUIScheduleLineItem* row : Screen().cBCResultUIScheduleLineItemList)
        EXPECT_FLOAT_EQ(Scale(row->cBCResultUIScheduleItemLeft->awayNumText), 1);
    EXPECT_GT(Scale(Screen().cBCResultUIFinalPanel->finalAwayNumText), 1);
    EXPECT_FLOAT_EQ(Screen().cBCResultUIFinalPanel->finalAwayTeamImage->color.a, 0.4f);
}

TEST_F(CBCResultTest, ATournamentWithoutSchedulesShowsNoLines) {
    CBCMatch match(ConfMatchEnum::CBC, 1, 0);
    ShowResult(match);
    for (CBCResultUIScheduleLineItem* row : Screen().cBCResultUIScheduleLineItemList)
        EXPECT_FALSE(row->Object().ActiveSelf());
    // Even with nothing to show, the screen must let the player move on, which the chain records
    // as one step.
    Click("CBCResultUI/fullScreenNextBtn");
    EXPECT_EQ(chain_->steps, 1);
}

// Random group rounds: the table shows each side's group wins and losses and three points a win.
TEST_F(CBCResultTest, ShownCountsAgreeWithTheCompetitionOverSeededTournaments) {
    using enum ConfTeamEnum;
    // The fixed seed gives the same scores on every run, so a failure can be repeated. The
    // generator is not reseeded inside the loop, so the 200 tournaments continue one sequence.
    std::mt19937 random(61);
    for (int seed = 0; seed < 200; ++seed) {
        CBCMatch match = Tournament();
        for (int round = 1; round <= 3; ++round) {
            // This is a copy, so the random scores reach the match only through Play.
            std::vector<CBCVS> games = match.GetGroupStageVsList(round);
            for (CBCVS& game : games) {
                // Scores run from 0 to 7, a range small enough for draws to turn up often.
                game.AwayScore = int(random() % 8);
                game.HomeScore = int(random() % 8);
            }
            Play(match, round, games);
        }
        for (const auto& row : Build(match).Data.CBCResultUIPointItemDtoList()) {
            const auto& [wins, losses, net] = *match.GetCBCGroupWL().Find(row.ConfTeamEnum);
            EXPECT_EQ(row.WinNum, wins);
            EXPECT_EQ(row.LoseNum, losses);
            EXPECT_EQ(row.PointNum, 3 * wins);
            EXPECT_EQ(row.NetPointNum, net);
        }
    }
}

}  // namespace
}  // namespace Pellagon::Testing

// The lower leagues' bracket: its view data over seeded playoff days, where it opens, and one slot.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <utility>

#include "career/popups/PopProperties.h"
#include "competitions/CompetitionFixture.h"
#include "competitions/PlayoffCompetition.h"
#include "fakes/FoundationFakes.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfSchedule.h"
#include "foundation/config/records/ConfTeam.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UITemplates.h"
#include "state/DayEventResults.h"
#include "support/RankedSeasons.h"
#include "support/UnderSanitizer.h"
#include "ui/screens/ScreenTypes.h"
#include "ui/screens/events/playoff/MPBPlayoffSpiderUI.h"
#include "ui/screens/events/playoff/PlayoffSpiderView.h"

namespace Pellagon::Testing {
namespace {

using Cells = DTOs::MiPBPlayoffSpiderUIDto::Cells;
using Slot = PlayoffSpiderView::Slot;
using View = PlayoffSpiderView;

// A playoff of the MiPB (or the CLB) in series of three from regular seasons that rank each
// division's clubs in the table's order; each test decides the games and plays the days one by one.
class MiPBBracketTest : public CompetitionTest {
protected:
    // (away runs, home runs) of a game.
    using Decide = std::function<std::pair<int, int>(const TeamVs&)>;

    // Rows for three leagues are installed at once, with 3, 6 and 4 rounds, so a derived fixture
    // can switch league_ after calling this and still find its schedule. League, round and series
    // length are filled here by hand, while clubs and divisions come from their loaded tables.
    void SetUp() override {
        CompetitionTest::SetUp();
        // The manager is destroyed before Instance() is taken, so the tables below load into a
        // manager that carries nothing over from an earlier test.
        ConfigManger::Destroy();
        auto& config = ConfigManger::Instance();
        config.LoadTable<ConfTeam>(ConfTableName<ConfTeam>());
        config.LoadTable<ConfDivision>(ConfTableName<ConfDivision>());
        std::vector<ConfSchedule> rows;
        for (auto [league, rounds] : {std::pair{1002, 3}, std::pair{1001, 6}, std::pair{1003, 4}})
            for (int round = 1; round <= rounds; ++round) {
                ConfSchedule& row = rows.emplace_back();
                // League and round are packed into one number that stays unique across the
                // leagues: round 2 of league 1002 gets 1002 * 1000 + 200 + 2 = 1002202.
                row.Id = league * 1000 + 200 + round;
                row.MatchId = league;
                row.Stage = 2;
                row.Round = round;
                // With up to three games in a series, two wins settle it. Several tests count days
                // on that basis: two days of visitor wins finish a round.
                row.BattleCount = 3;
                row.DaySinceStart = round;
            }
        UseConfigRows<ConfSchedule>(rows);
        Manager().DayEventResult = std::make_shared<Data::DayEventResults>();
        summary_->leagueLevel = summary_->matchId = ConfMatchEnum::MiPB;
    }

    // The Testing:: qualifier is required, because inside the class the plain name would find this
    // member and not the free function. The rank counts from zero, so 3 means the fourth club, and
    // league_ is read at call time, which lets a derived fixture's league take effect.
    void RankClubs(std::size_t rank) { Testing::RankClubs(*role_, *summary_, league_, rank); }
    // Builds a new playoff from a new regular season and starts it today. The ranking has to be in
    // place before the playoff is created, since the pairings come from it. The role's date is not
    // reset, so playoffs started one after another in a test run on consecutive stretches of the
    // calendar.
    PlayoffCompetition& Start(std::size_t rank) {
        role_->matchData().seasons.clear();
        // SetUp wrote the MiPB here before a derived fixture changed league_, so the summary is
        // brought into line again before the clubs are ranked.
        summary_->leagueLevel = summary_->matchId = league_;
        RankClubs(rank);
        playoff_ = std::dynamic_pointer_cast<PlayoffCompetition>(role_->matchData().CreatePlayoffMatch(league_).back());
        playoff_->StartSeason(role_->today);
        return *playoff_;
    }
    // Plays the next game day.
    void PlayDay(const Decide& decide) {
        // Days without a game are passed over, so callers count game days and not calendar days.
        // The limit of 30 turns a playoff with nothing left to play into a test failure instead of
        // an endless loop.
        for (int day = 0; day < 30; ++day) {
            auto schedule = playoff_->PickMatchingSchedule(role_->today);
            // The date moves on before the check for a schedule, so an idle day advances too;
            // otherwise the loop would ask about the same day again and again. After a game day
            // the role therefore stands on the day after it.
            role_->today = role_->today.AddDays(1);
            if (!schedule)
                continue;
            std::vector<TeamVs> games = playoff_->GetBattleTeams(*schedule);
            for (TeamVs& vs : games) {
                auto [away, home] = decide(vs);
                vs.SetScore(away, home);
            }
            // The scores were set on the local list of games, so the playoff learns of them
            // through this call, which takes the whole day's games together.
            playoff_->UpdatePlayoffBattleResult(*schedule, games);
            return;
        }
        FAIL() << "no game day within 30 days";
    }
    // Not virtual: the derived fixtures hide it with a version that returns their own league's
    // data. That is why ForSeededPlayoffs hands no bracket to its callback, and each callback
    // calls Bracket() itself.
    DTOs::MiPBPlayoffSpiderUIDto Bracket() const { return MiPBPlayoffSpiderUIProperties::CreateFromMatch(*playoff_); }

    // Plays seeded playoffs out, the role's club at seed % clubs, looking at each game day.
    void ForSeededPlayoffs(unsigned seeds, std::size_t clubs, const std::function<void()>& look) {
        // The remainder moves the role's club through the ranks: with 8 clubs, seed 3 gives rank 3
        // and seed 8 gives rank 0. In the MiPB rank 6 lies outside the playoff, so longer runs
        // also cover a role with no club in the bracket.
        for (unsigned seed = 1; seed <= seeds; ++seed) {
            SCOPED_TRACE(seed);
            std::mt19937 rng(seed);
            Start(seed % clubs);
            // A narrow range makes draws frequent: 5 of the 25 equally likely scores are level,
            // one game in five. Series with drawn games and uneven lengths therefore turn up
            // often.
            std::uniform_int_distribution<int> runs(0, 4);
            // The cap of 80 game days stops a playoff that never finishes, and the assertion after
            // the loop then reports it under the traced seed.
            for (int day = 0; day < 80 && !playoff_->IsAllEnd(); ++day) {
                // Braces evaluate their elements from left to right, so the away runs are drawn
                // first and a seed replays the same games with the same standard library. With
                // parentheses the order would be open.
                PlayDay([&](const TeamVs&) { return std::pair{runs(rng), runs(rng)}; });
                look();
            }
            ASSERT_TRUE(playoff_->IsAllEnd());
        }
    }
    // Fewer seeds run under a sanitizer, where each playoff takes much longer. Three seeds reach
    // only ranks 1 to 3.
    static constexpr unsigned Seeds = UnderSanitizer ? 3 : 40;

    // The away club sits in the even cell of a pairing, so with this decision the winners are
    // cells 0, 2, 4 and so on, and the expected slots can be written down by index.
    static std::pair<int, int> VisitorWins(const TeamVs&) { return {4, 1}; }
    // A level game uses up one of the series' three games without giving either club a win.
    static std::pair<int, int> Draw(const TeamVs&) { return {2, 2}; }
    static std::vector<View::Column> Columns(const DTOs::MiPBPlayoffSpiderUIDto& dto) {
        return {View::ColumnOf(dto.r1Datas), View::ColumnOf(dto.r2Datas), View::ColumnOf(dto.r3Datas)};
    }
    // Which cells of a round carry each animation flag, as "score/darken/show" per cell.
    static std::vector<std::string> Flags(const Cells& cells) {
        // Each cell becomes three characters in a fixed order, with a dash for an unset flag:
        // "SD-" has a score change and darkening but no fade-in. Comparing whole lists makes a
        // failure print every cell of the round.
        std::vector<std::string> flags;
        for (const auto& cell : cells)
            flags.push_back(std::string(cell.NeedScoreChangeAnim() ? "S" : "-") + (cell.NeedChangeGrayAnim() ? "D" : "-") +
                            (cell.NeedTeamShowAnim() ? "T" : "-"));
        return flags;
    }
    static std::vector<std::string> Same(const char* flags, std::size_t count) { return std::vector<std::string>(count, flags); }

    // Derived fixtures overwrite this after the base SetUp has run; Start and RankClubs read it
    // later, so the change must come before either is called.
    ConfMatchEnum league_ = ConfMatchEnum::MiPB;
    std::shared_ptr<PlayoffCompetition> playoff_;
    // As members, the two fakes are constructed before SetUp runs and stay alive until the fixture
    // is destroyed, so they cover the whole test.
    ScopedFill<FakeContractGoals> contracts_{CompetitionsPorts::ContractGoals};
    ScopedFill<FakeSeasonKings> kings_{CompetitionsPorts::SeasonKings};
};

TEST_F(MiPBBracketTest, ThePreviewShowsRoundOnesClubsWithoutScoresAndTheLaterRoundsUndecided) {
    // Only the ranking is set up and no playoff is started: the preview must be able to draw its
    // pairings from the regular season alone.
    RankClubs(3);
    const auto dto = MiPBPlayoffSpiderUIProperties::CreateOnlyReadyShow();
    ASSERT_EQ(dto.r1Datas.size(), 8u);
    EXPECT_EQ(dto.Year, "2030");
    int mine = 0;
    for (const auto& cell : dto.r1Datas) {
        EXPECT_TRUE(cell.HasTeamData());
        // -1 stands for a club that has not played yet, as distinct from 0, which is a club that
        // has played without winning.
        EXPECT_EQ(cell.TeamScore(), -1);
        EXPECT_FALSE(cell.IsEnd() || cell.IsWin());
        mine += cell.IsMyTeam();
    }
    EXPECT_EQ(mine, 1);
    // Pairing j occupies cells 2j (away) and 2j + 1 (home), so the home side of pairing 0 is cell
    // 1. Rank 3 counts from zero and is the fourth club.
    EXPECT_TRUE(dto.r1Datas[1].IsMyTeam()) << "the fourth is the home side of the first pairing";
    EXPECT_EQ(std::make_pair(dto.r2Datas.size(), dto.r3Datas.size()), (std::pair<std::size_t, std::size_t>{4, 2}));
    for (const auto* cells : {&dto.r2Datas, &dto.r3Datas})
        EXPECT_TRUE(std::none_of(cells->begin(), cells->end(), [](const auto& c) { return c.HasTeamData(); }));
    EXPECT_FALSE(dto.NeedTeamShowAnimUI || dto.NeedChangeGrayAnimUI || dto.NeedScoreChangeAnimUI);
}

TEST_F(MiPBBracketTest, AClubShowsItsSeriesWinsOnceItHasPlayedAndAFinishedSeriesWaitsForTheRound) {
    Start(0);
    auto dto = Bracket();
    EXPECT_TRUE(std::all_of(dto.r1Datas.begin(), dto.r1Datas.end(), [](const auto& c) { return c.TeamScore() == -1; }))
        << "no club has played";
    EXPECT_EQ(Flags(dto.r1Datas), Same("---", 8));

    // The first pairing is won 2-0 over two days; the others are drawn.
    const ConfTeamEnum leader = dto.r1Datas[0].TeamCode();
    // The leader wins only when it is the visitor; as the home side it would get a draw. The 2-0
    // expected below thus also relies on it being the away club on both days.
    auto firstPairingWins = [&](const TeamVs& vs) { return vs.AwayTeam == leader ? std::pair{5, 1} : Draw(vs); };
    PlayDay(firstPairingWins);
    dto = Bracket();
    // IsWin() already holds at 1-0, so while a series is running it means leading and not having
    // won. IsEnd() has to be checked along with it to tell a final result.
    EXPECT_EQ(std::make_tuple(dto.r1Datas[0].TeamScore(), dto.r1Datas[0].IsWin()), std::make_tuple(1, true));
    EXPECT_EQ(std::make_tuple(dto.r1Datas[1].TeamScore(), dto.r1Datas[1].IsWin()), std::make_tuple(0, false));
    EXPECT_EQ(dto.r1Datas[2].TeamScore(), 0) << "a drawn game is played without a win";
    // All eight cells carry the score flag, including the drawn pairings: going from -1 to 0 is a
    // change of score as well.
    EXPECT_EQ(Flags(dto.r1Datas), Same("S--", 8));
    EXPECT_TRUE(dto.NeedScoreChangeAnimUI && !dto.NeedChangeGrayAnimUI && !dto.NeedTeamShowAnimUI);

    PlayDay(firstPairingWins);
    dto = Bracket();
    EXPECT_EQ(dto.r1Datas[0].TeamScore(), 2);
    // The series is settled at 2-0, but the drawn pairings still have a third day to play. A cell
    // counts as ended when its round has ended, not when its own series has.
    EXPECT_FALSE(dto.r1Datas[0].IsEnd()) << "the winner waits in the normal colour";
    EXPECT_FALSE(dto.r1Datas[1].IsEnd()) << "the loser is not darkened yet";
    EXPECT_EQ(Flags(dto.r1Datas), Same("S--", 8));
}

TEST_F(MiPBBracketTest, TheRoundsLastDayDarkensItsLosersAndBringsInTheNextRoundUntilANewRoundHasAWin) {
    Start(0);
    PlayDay(VisitorWins);
    PlayDay(VisitorWins);
    auto dto = Bracket();
    // In this bracket the darkening flag is set on the winners' cells too, eight in all. IsEnd()
    // together with IsWin() tells which club is really dark.
    EXPECT_EQ(Flags(dto.r1Datas), Same("SD-", 8));
    EXPECT_EQ(Flags(dto.r2Datas), Same("--T", 4));
    EXPECT_TRUE(dto.NeedScoreChangeAnimUI && dto.NeedChangeGrayAnimUI && dto.NeedTeamShowAnimUI);
    for (std::size_t j = 0; j < 4; ++j)
        EXPECT_EQ(dto.r2Datas[j].TeamCode(), dto.r1Datas[2 * j].TeamCode()) << "the visitor won pairing " << j;
    EXPECT_EQ(dto.r2Datas[0].TeamScore(), -1);

    // The draw turns the new round's scores from -1 to 0, yet the flags stay on the finished
    // round. They move on with the first win, not with the first game.
    PlayDay(Draw);  // the next round's first day gives no win: the same showing again
    dto = Bracket();
    EXPECT_EQ(Flags(dto.r1Datas), Same("SD-", 8));
    EXPECT_EQ(Flags(dto.r2Datas), Same("--T", 4));
    EXPECT_EQ(dto.r2Datas[0].TeamScore(), 0);

    PlayDay(VisitorWins);
    dto = Bracket();
    // Once round 2 has a win, round 1 loses its flags altogether and the score flag passes to
    // round 2, so the old darkening and fade-in are not played again.
    EXPECT_EQ(Flags(dto.r1Datas), Same("---", 8));
    EXPECT_EQ(Flags(dto.r2Datas), Same("S--", 4));
    EXPECT_FALSE(dto.NeedTeamShowAnimUI || dto.NeedChangeGrayAnimUI);
}

TEST_F(MiPBBracketTest, TheBracketOpensOnTheRolesPairOrWhereItsPairLedOrOnTheLatestRound) {
    struct Case {
        const char* what;
        std::size_t rank;
        int days;  // of visitor wins
        // The two cells of the pair to open on, as column and row counted from zero, or nothing
        // when the role's club is not in the playoff.
        std::optional<std::pair<Slot, Slot>> mine;
        Slot midLine;
    };
    // Each round takes two days of visitor wins, so 3 days means round 2 has its first win and 5
    // days means the final has. Rank 3 is the home side of the first pairing and loses in round 1;
    // the target then follows that pairing's path, to cells 0 and 1 of column 1 and later of
    // column 2.
    const Case cases[] = {
        {"in round 1", 0, 1, std::pair{Slot{0, 0}, Slot{0, 1}}, {0, 0}},
        {"out in round 1 while round 2 runs", 3, 3, std::pair{Slot{1, 0}, Slot{1, 1}}, {1, 0}},
        {"a final with clubs", 3, 5, std::pair{Slot{2, 0}, Slot{2, 1}}, {2, 0}},
        {"outside the playoff", 6, 3, std::nullopt, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.rank);
        for (int day = 0; day < c.days; ++day)
            PlayDay(VisitorWins);
        const auto dto = Bracket();
        const auto rounds = Columns(dto);
        EXPECT_EQ(View::MineTargets(rounds, 2), c.mine);
        EXPECT_EQ(View::MidLineTarget(rounds), c.midLine);
    }
}

TEST(PlayoffSpiderViewTest, AScrollTargetKeepsHalfAViewportFromTheContentsEnds) {
    struct Case {
        float x, y;
        Platform::UI::Vec2 expected;
    };
    // A 720x1000 view over 1000x2000 of content.
    for (const Case& c : {Case{100, 0, {0, 1}}, Case{360, -400, {0, 1}}, Case{500, -1000, {140.0f / 280, 0.5f}},
                          Case{900, -1800, {1, 0}}, Case{640, 1500, {1, 0}}}) {
        // The expected values follow from a scroll range of 1000 - 720 = 280 across and 2000 -
        // 1000 = 1000 down. For (500, -1000), x gives (500 - 360) / 280 = 0.5 and y gives 1 -
        // (1000 - 500) / 1000 = 0.5, each kept within 0 and 1. The last case has a positive y of
        // 1500 and still expects 0, so the distance counts and not its sign.
        const auto position = View::NormalizedFor({720, 1000}, {1000, 2000}, c.x, c.y);
        EXPECT_FLOAT_EQ(position.x, c.expected.x) << c.x;
        EXPECT_FLOAT_EQ(position.y, c.expected.y) << c.y;
    }
    // Here the width leaves a scroll range of zero and the height a negative one. The result has
    // to be the top left position, with no division by that zero.
    const auto fits = View::NormalizedFor({720, 1000}, {720, 800}, 360, -700);
    EXPECT_EQ(std::make_pair(fits.x, fits.y), std::make_pair(0.0f, 1.0f)) << "content no larger than its view stays put";
}

// Property: over many seeded playoffs, each filled later slot holds the winner of the pairing
// feeding it and only the losers of ended rounds are dark.
TEST_F(MiPBBracketTest, OverSeededPlayoffsLaterSlotsHoldTheFeedingWinnersAndOnlyEndedLosersAreDark) {
    ForSeededPlayoffs(Seeds, 8, [&] {
        const auto dto = Bracket();
        const Cells* rounds[] = {&dto.r1Datas, &dto.r2Datas, &dto.r3Datas};
        for (int r = 0; r < 3; ++r) {
            for (const auto& cell : *rounds[r]) {
                // All three conditions are needed: an undecided slot has no club, a trailing club
                // in a running round has not ended, and a winner keeps its normal colour.
                const bool dark = cell.HasTeamData() && cell.IsEnd() && !cell.IsWin();
                if (dark) {
                    EXPECT_EQ(playoff_->SeriesState(cell.TeamCode(), r + 1), PlayoffRoundState::LOSE);
                }
            }
            // The last column feeds no other, and reading rounds[r + 1] for it would run past the
            // array.
            if (r == 2)
                continue;
            for (std::size_t j = 0; j < rounds[r + 1]->size(); ++j) {
                const auto& later = (*rounds[r + 1])[j];
                if (!later.HasTeamData())
                    continue;
                const auto& away = (*rounds[r])[2 * j];
                const auto& home = (*rounds[r])[2 * j + 1];
                EXPECT_EQ(later.TeamCode(), away.IsWin() ? away.TeamCode() : home.TeamCode());
                // Exactly one side must have won. Without this check a pairing with no winner
                // would pass the line above whenever the later slot held the home club.
                EXPECT_TRUE(away.IsWin() != home.IsWin());
            }
        }
    });
}

// The lowest league's bracket over the same kind of seeded playoffs.
class CLBBracketTest : public MiPBBracketTest {
protected:
    void SetUp() override {
        MiPBBracketTest::SetUp();
        // Set after the base SetUp, which still writes the MiPB into the summary; Start corrects
        // the summary from this value.
        league_ = ConfMatchEnum::CLB;
    }
    DTOs::CLBPlayoffSpiderUIDto Bracket() const { return CLBPlayoffSpiderUIProperties::CreateFromMatch(*playoff_); }
    // The winner of the pairing of cells 2j and 2j+1.
    template <class Cells>
    static ConfTeamEnum WinnerOf(const Cells& cells, std::size_t j) {
        // Meaningful only for a decided pairing: with no winner it falls through to the home club.
        // Callers therefore check first that the later slot is filled.
        return cells[2 * j].IsWin() ? cells[2 * j].TeamCode() : cells[2 * j + 1].TeamCode();
    }
};

TEST_F(CLBBracketTest, OverSeededPlayoffsLaterSlotsHoldTheFeedingWinnersOnlyEndedLosersAreDarkAndOneChampionIsShown) {
    ForSeededPlayoffs(Seeds, 6, [&] {
        const auto dto = Bracket();
        const DTOs::CLBPlayoffSpiderUIDto::Cells* columns[] = {&dto.r1Datas, &dto.r2Datas, &dto.r3Datas, &dto.r4Datas};
        for (int c = 0; c + 1 < 4; ++c) {
            // In the last column only the first two cells are compared, as those are the winners'
            // final fed by the round-3 pairings 0 and 1. The earlier columns are checked in full.
            const std::size_t slots = c + 1 == 3 ? 2 : columns[c + 1]->size();
            for (std::size_t j = 0; j < slots; ++j)
                if ((*columns[c + 1])[j].HasTeamData()) {
                    EXPECT_EQ((*columns[c + 1])[j].TeamCode(), WinnerOf(*columns[c], j)) << "column " << c + 1;
                }
        }
        // Columns and rounds do not match one to one here: round 4 is spread over r4Datas and
        // loser1Datas, and round 5 is shown in loser2Datas. SeriesState needs the real round, so
        // it is listed beside each column.
        const std::pair<const DTOs::CLBPlayoffSpiderUIDto::Cells*, int> rounds[] = {
            {&dto.r1Datas, 1}, {&dto.r2Datas, 2}, {&dto.r3Datas, 3}, {&dto.r4Datas, 4},
            {&dto.loser1Datas, 4}, {&dto.loser2Datas, 5}, {&dto.r6Datas, 6}};
        for (const auto& [cells, round] : rounds)
            for (const auto& cell : *cells)
                if (cell.HasTeamData() && cell.IsEnd() && !cell.IsWin()) {
                    EXPECT_EQ(playoff_->SeriesState(cell.TeamCode(), round), PlayoffRoundState::LOSE) << round;
                }
        // The checks above hold on every game day; the champion can be compared only once the
        // playoff is over.
        if (!playoff_->IsAllEnd())
            return;
        EXPECT_TRUE(dto.isFinal);
        EXPECT_EQ(dto.finalData.TeamCode(), playoff_->finalChampion);
        EXPECT_EQ(std::count_if(dto.r6Datas.begin(), dto.r6Datas.end(), [](const auto& c) { return c.IsEnd() && c.IsWin(); }),
                  1);
    });
}

TEST_F(CLBBracketTest, TheWinnersFinalsWinnerWaitsInTheFinalsAwaySlotAndTheLosersPairsHaveTheirOwnColumns) {
    Start(0);
    while (!playoff_->IsRoundEnd(3))
        PlayDay(VisitorWins);
    PlayDay(VisitorWins);  // round 4: the winners' final and the first losers' pair
    auto dto = Bracket();
    // Visitors win throughout, so the round-3 losers are the home cells 1 and 3, and they meet in
    // the first losers' pair.
    EXPECT_EQ(dto.loser1Datas[0].TeamCode(), dto.r3Datas[1].TeamCode()) << "the round-3 losers";
    EXPECT_EQ(dto.loser1Datas[1].TeamCode(), dto.r3Datas[3].TeamCode());
    EXPECT_NE(dto.r4Datas[0].TeamCode(), dto.loser1Datas[0].TeamCode());
    EXPECT_FALSE(dto.r6Datas[0].HasTeamData());
    PlayDay(VisitorWins);
    ASSERT_TRUE(playoff_->IsRoundEnd(4));
    dto = Bracket();
    // Round 5 still has to be played, yet the away slot of the final is filled as soon as round 4
    // ends. Its score stays at -1 because the club has not played in the final.
    EXPECT_EQ(dto.r6Datas[0].TeamCode(), dto.r4Datas[0].TeamCode()) << "the winners' final's winner, early";
    EXPECT_EQ(dto.r6Datas[0].TeamScore(), -1);
    EXPECT_TRUE(dto.r6Datas[0].NeedTeamShowAnim());
    // Unlike in the MiPB bracket, the darkening flag is set here for the loser alone, the home
    // side in cell 1.
    EXPECT_TRUE(dto.loser1Datas[1].NeedChangeGrayAnim() && !dto.loser1Datas[0].NeedChangeGrayAnim());
    EXPECT_TRUE(dto.loser2Datas[0].NeedTeamShowAnim() && dto.loser2Datas[1].NeedTeamShowAnim());

    PlayDay(VisitorWins);  // round 5's first win: the early slot stays, without fading in again
    dto = Bracket();
    EXPECT_EQ(dto.r6Datas[0].TeamCode(), dto.r4Datas[0].TeamCode());
    // The club stays in its slot while its flag goes. The flag must not return when round 5 ends
    // either, although the opposite slot fades in on that day.
    EXPECT_FALSE(dto.r6Datas[0].NeedTeamShowAnim());
    PlayDay(VisitorWins);
    ASSERT_TRUE(playoff_->IsRoundEnd(5));
    dto = Bracket();
    EXPECT_EQ(dto.r6Datas[0].TeamCode(), dto.r4Datas[0].TeamCode());
    EXPECT_FALSE(dto.r6Datas[0].NeedTeamShowAnim()) << "the final's away slot does not fade in again";
    EXPECT_TRUE(dto.r6Datas[1].NeedTeamShowAnim());
    // Cell 0 is the visitor of the second losers' pair and so its winner; it takes the home slot
    // of the final.
    EXPECT_EQ(dto.r6Datas[1].TeamCode(), dto.loser2Datas[0].TeamCode());
    EXPECT_FALSE(dto.isFinal);
    while (!playoff_->IsAllEnd())
        PlayDay(VisitorWins);
    dto = Bracket();
    EXPECT_TRUE(dto.isFinal);
    EXPECT_EQ(dto.finalData.TeamCode(), dto.r6Datas[0].TeamCode());
    EXPECT_TRUE(dto.finalData.NeedTeamShowAnim() && dto.NeedTeamShowAnimUI);
}


// The top league's bracket: two halves of six clubs each, the AL on the left, and the final.
class MPBBracketTest : public MiPBBracketTest {
protected:
    using Groups = DTOs::MPBPlayoffSpiderUIDto::Groups;
    using Group = DTOs::MPBPlayoffSpiderUIGroupItemDto;
    void SetUp() override {
        MiPBBracketTest::SetUp();
        league_ = ConfMatchEnum::MPB;
    }
    DTOs::MPBPlayoffSpiderUIDto Bracket() const { return MPBPlayoffSpiderUIProperties::CreateFromMatch(*playoff_); }
    static int Division(ConfTeamEnum club) { return ConfClubExtensions::Division(club); }
    static ConfTeamEnum WinnerOf(const Group& group) {
        return group.leftData.IsWin() ? group.leftData.TeamCode() : group.rightData.TeamCode();
    }
    // The pointers refer to members of the dto passed in, so it must outlive the returned list;
    // the tests keep it in a local variable. Index 0 is round 1 on either side, which lets one
    // loop check both halves although their fields have different names.
    static std::vector<const Groups*> Halves(const DTOs::MPBPlayoffSpiderUIDto& dto, bool left) {
        return left ? std::vector{&dto.l1groups, &dto.l2groups, &dto.l3groups}
                    : std::vector{&dto.r1groups, &dto.r2groups, &dto.r3groups};
    }
};

TEST_F(MPBBracketTest, ThePreviewPutsEachPairInItsAwayClubsHalfWithSeedsOneAndTwoAgainstAnOpenSlot) {
    RankClubs(2);
    const auto dto = MPBPlayoffSpiderUIProperties::CreateOnlyReadyShow();
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "AL" : "NL");
        const auto rounds = Halves(dto, left);
        ASSERT_EQ(rounds[0]->size(), 2u);
        ASSERT_EQ(rounds[1]->size(), 2u);
        for (const Groups* round : {rounds[0], rounds[1]})
            for (const Group& group : *round)
                EXPECT_EQ(Division(group.leftData.TeamCode()), left ? 100301 : 100302);
        // Sorting the two seeds makes the check independent of which side each club is on: 6
        // against 3 and 3 against 6 both become {3, 6}. minmax returns references to its
        // arguments, and insert copies them into the set within the same expression.
        std::set<std::pair<int, int>> seeds;
        for (const Group& group : *rounds[0])
            seeds.insert(std::minmax(group.leftData.Seed(), group.rightData.Seed()));
        EXPECT_EQ(seeds, (std::set<std::pair<int, int>>{{3, 6}, {4, 5}}));
        for (std::size_t j = 0; j < 2; ++j) {
            const Group& waiting = (*rounds[1])[j];
            // Seeds 1 and 2 skip round 1 and wait on the left of round 2: group 0 holds seed 1,
            // group 1 holds seed 2.
            EXPECT_EQ(waiting.leftData.Seed(), int(j) + 1);
            EXPECT_TRUE(waiting.leftData.HasTeamData());
            EXPECT_FALSE(waiting.rightData.HasTeamData()) << "the open slot";
            EXPECT_EQ(waiting.leftData.TeamScore(), -1);
        }
        EXPECT_FALSE((*rounds[2])[0].leftData.HasTeamData());
    }
    EXPECT_FALSE(dto.m1groups[0].leftData.HasTeamData());
    // Rank 2 puts the role's club third in its division, so it plays in round 1 and is found in
    // the first column of the left half only.
    EXPECT_TRUE(MPBPlayoffSpiderUI::IsMeInGroupList(dto.l1groups) && !MPBPlayoffSpiderUI::IsMeInGroupList(dto.r1groups));
    EXPECT_FALSE(dto.NeedTeamShowAnim || dto.NeedChangeGrayAnim || dto.NeedScoreChangeAnim);
}

TEST_F(MPBBracketTest, RoundOnesWinnersFadeIntoTheOpenSlotsOnItsLastDayWhileSeedsOneAndTwoNeverDo) {
    Start(2);
    PlayDay(VisitorWins);
    auto dto = Bracket();
    EXPECT_TRUE(dto.l1groups[0].NeedScoreChangeAnim && dto.NeedScoreChangeAnim);
    EXPECT_FALSE(dto.l2groups[0].NeedScoreChangeAnim);
    EXPECT_TRUE(dto.l2groups[0].leftData.HasTeamData() && !dto.l2groups[0].rightData.HasTeamData());
    EXPECT_FALSE(dto.NeedTeamShowAnim) << "nothing comes in during the round";
    while (!playoff_->IsRoundEnd(1))
        PlayDay(VisitorWins);
    dto = Bracket();
    for (bool left : {true, false})
        for (std::size_t j = 0; j < 2; ++j) {
            const auto rounds = Halves(dto, left);
            const Group& first = (*rounds[0])[j];
            const Group& second = (*rounds[1])[j];
            EXPECT_EQ(second.rightData.TeamCode(), WinnerOf(first));
            EXPECT_TRUE(second.rightData.NeedTeamShowAnim());
            EXPECT_FALSE(second.leftData.NeedTeamShowAnim()) << "seed " << second.leftData.Seed();
            // Picking the loser this way is valid because round 1 has ended; before that, neither
            // side might be marked as winning.
            const auto& loser = first.leftData.IsWin() ? first.rightData : first.leftData;
            const auto& winner = first.leftData.IsWin() ? first.leftData : first.rightData;
            EXPECT_TRUE(loser.NeedChangeGrayAnim() && !winner.NeedChangeGrayAnim());
            EXPECT_TRUE(loser.IsEnd() && !loser.IsWin());
        }
    EXPECT_TRUE(dto.NeedTeamShowAnim && dto.NeedChangeGrayAnim);
}

// Property: each filled later slot holds the winner of the pair feeding it, only losers of ended
// rounds are grey, and a finished playoff shows one champion in the final.
TEST_F(MPBBracketTest, OverSeededPlayoffsLaterSlotsHoldTheFeedingWinnersOnlyEndedLosersAreGreyAndOneChampionIsShown) {
    ForSeededPlayoffs(Seeds, 6, [&] {
        const auto dto = Bracket();
        // Collects the winner of each half once its third round has ended, to be compared with the
        // clubs shown in the final.
        std::set<ConfTeamEnum> champions;
        for (bool left : {true, false}) {
            const auto rounds = Halves(dto, left);
            for (std::size_t j = 0; j < 2; ++j)
                if ((*rounds[1])[j].rightData.HasTeamData()) {
                    EXPECT_EQ((*rounds[1])[j].rightData.TeamCode(), WinnerOf((*rounds[0])[j]));
                }
            const Group& third = (*rounds[2])[0];
            // The third round has one group per half: its left side comes from round 2's group 0
            // and its right side from group 1. The sides may fill separately, so each is checked
            // by itself.
            for (auto [cell, feeder] : {std::pair{&third.leftData, 0}, std::pair{&third.rightData, 1}})
                if (cell->HasTeamData()) {
                    EXPECT_EQ(cell->TeamCode(), WinnerOf((*rounds[1])[feeder]));
                }
            // A round ends for both clubs at once, so the left cell can speak for the whole group.
            if (third.leftData.IsEnd())
                champions.insert(WinnerOf(third));
            for (int r = 0; r < 3; ++r)
                for (const Group& group : *rounds[r])
                    for (const auto* cell : {&group.leftData, &group.rightData})
                        if (cell->HasTeamData() && cell->IsEnd() && !cell->IsWin()) {
                            EXPECT_EQ(playoff_->SeriesState(cell->TeamCode(), r + 1), PlayoffRoundState::LOSE);
                        }
        }
        const Group& final = dto.m1groups[0];
        if (final.leftData.HasTeamData()) {
            // Comparing sets leaves open which half is on which side of the final. It also
            // requires both halves to be decided as soon as the final shows a club.
            EXPECT_EQ((std::set{final.leftData.TeamCode(), final.rightData.TeamCode()}), champions);
        }
        if (!playoff_->IsAllEnd())
            return;
        EXPECT_TRUE(final.leftData.IsEnd() && final.leftData.IsWin() != final.rightData.IsWin());
        EXPECT_EQ(WinnerOf(final), playoff_->finalChampion);
    });
}

}  // namespace
}  // namespace Pellagon::Testing

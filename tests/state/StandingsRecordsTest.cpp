/*
 * Checks the records behind the standings: a pairing's score, a club's line with its player lines
 * and playoff series, and the arrays they are saved as. The club tests fill a line by hand, drive
 * it through its methods and compare several fields at once as tuples. The current schedule ties
 * the steps together: ResetCurrentRoundData sets it, and the shootout calls then look for players
 * under it. The saving tests encode a record, inspect the raw MessagePack values, and decode
 * either the whole array or one cut short by FirstKeys.
 */
#include <gtest/gtest.h>

#include "StateTestSupport.h"
#include "state/MatchSchedule.h"
#include "state/PlayerData.h"
#include "state/PlayoffRound.h"
#include "state/SaveCodec.h"
#include "state/TeamData.h"
#include "state/TeamRankData.h"
#include "state/TeamVs.h"

namespace Pellagon {
namespace {

using Save::Decode;
using Save::Encode;

// The out-of-range test expects the text NYY for this code, so a different number here needs a
// different text there.
constexpr int Club = 301;
const Date GameDay(2030, 5, 4);

// Each line starts with no runs, one run batted in and two strikeouts. The shootout test counts up
// from these figures, so changing them changes its expected totals.
std::shared_ptr<PlayerData> Batter(int id, const Date& day, int hits = 1) {
    auto line = PlayerData::Create(id, Club, 3, 3, false, true);
    line->SetBatter(hits, 1, 0, 1, 0, 2, 6.5f, day);
    return line;
}

// The array of a saved record and the MessagePack type of each element.
std::vector<msgpack::type::object_type> ElementTypes(const std::string& bytes) {
    // The handle owns the memory that the elements live in, so it has to stay in scope while they
    // are read. The bytes must begin with an array, because via.array is read without looking at
    // the type first.
    msgpack::object_handle handle = Save::ParseFirstValue(bytes);
    std::vector<msgpack::type::object_type> types;
    for (std::uint32_t i = 0; i < handle.get().via.array.size; ++i)
        types.push_back(handle.get().via.array.ptr[i].type);
    return types;
}

// A record saved as the first `keys` elements of its full array.
template <class T>
std::string FirstKeys(const T& record, std::uint32_t keys) {
    // `keys` must not exceed the number of elements in the record's own array, since the loop
    // indexes it unchecked.
    msgpack::object_handle handle = Save::ParseFirstValue(Encode(record));
    Save::SaveBuffer buffer;
    Save::Writer writer(buffer);
    // The header announces exactly as many elements as the loop then packs; a different count
    // would make the bytes an incomplete array or leave values behind it.
    writer.pack_array(keys);
    for (std::uint32_t i = 0; i < keys; ++i)
        writer.pack(handle.get().via.array.ptr[i]);
    return std::string(buffer.data(), buffer.size());
}

TEST(PairingRecordsTest, AScoreDecidesTheWinnerAndEachSidesMargin) {
    struct Case {
        int away, home;
        bool awayWin, homeWin, draw;
    };
    // The list takes its type from the first element, which is why that one names Case and the
    // others can be bare braces.
    for (Case c : {Case{5, 3, true, false, false}, {2, 7, false, true, false}, {4, 4, false, false, true}}) {
        TeamVs vs(ConfTeamEnum::NYY, ConfTeamEnum::BOS, 0, 0);
        vs.SetScore(c.away, c.home);
        EXPECT_EQ(std::make_tuple(vs.AwayWin, vs.HomeWin, vs.IsDraw), std::make_tuple(c.awayWin, c.homeWin, c.draw));
        // The margin is seen from the club asked about: 5 to 3 is 2 for NYY and -2 for BOS. LAD
        // plays on neither side and gets 0, the same number as a draw, so 0 alone does not tell
        // the two apart.
        EXPECT_EQ(vs.NetScore(ConfTeamEnum::NYY), c.away - c.home);
        EXPECT_EQ(vs.NetScore(ConfTeamEnum::BOS), c.home - c.away);
        EXPECT_EQ(vs.NetScore(ConfTeamEnum::LAD), 0);
    }
}

TEST(PairingRecordsTest, AStandingsRowsShareOfWinsIsZeroWithoutGames) {
    EXPECT_EQ(TeamRankData(ConfTeamEnum::NYY, 0, 0).Ptc(), 0.0f);
    // Wins come before losses in the arguments: 3 and 1 give 3 / 4 = 0.75, where the reverse order
    // would give 0.25.
    EXPECT_EQ(TeamRankData(ConfTeamEnum::NYY, 3, 1).Ptc(), 0.75f);
    EXPECT_EQ(TeamRankData(ConfTeamEnum::NYY, 0, 2).Ptc(), 0.0f);
}

TEST(ClubLineTest, CurrentValuesBelongToOneScheduleAndStartAfreshForTheNext) {
    TeamData line(Club);
    // Has to come before the setters: id 5 is new to this line, and a reset for a new id wipes the
    // current values.
    line.ResetCurrentRoundData(5);
    line.SetCurrentRoundScore(4);
    line.SetHRE(9, 4, 1);
    line.SetInningScores({0, 2, 2, -1}, 1, 1);
    line.ResetCurrentRoundData(5);  // the same playoff game again the next day keeps them
    EXPECT_EQ(std::make_tuple(line.CurrentRoundScore, line.H, line.GetInningNineCount()), std::make_tuple(4, 9, 4));
    // -1 is handed back like any other stored inning value. It does not signal a bad index, which
    // throws instead.
    EXPECT_EQ(line.GetInningNineScore(3), -1);

    line.ResetCurrentRoundData(6);
    EXPECT_EQ(std::make_tuple(line.CurrentRoundScore, line.H, line.R, line.E, line.ExtraInningAtt, line.ExtraInningScore,
                              line.GetInningNineCount(), line.lastDoBattleScheduleId),
              std::make_tuple(0, 0, 0, 0, 0, 0, 0, 6));
}

TEST(ClubLineTest, AnInningOutsideTheListNamesTheClubTheIndexAndTheLastValidOne) {
    TeamData line(Club);
    line.SetInningScores({1, 0, 3}, 0, 0);
    // The two indexes lie just outside either end of a three-inning list, whose valid range is 0
    // to 2.
    for (int index : {-1, 3}) {
        try {
            line.GetInningNineScore(index);
            // Reached when no exception came, and reports which index was wrongly accepted.
            // EXPECT_THROW would not do here, because the message is examined as well.
            ADD_FAILURE() << index;
        } catch (const std::out_of_range& e) {
            std::string message = e.what();
            for (std::string part : {std::string("NYY"), std::to_string(index), std::string("last valid index 2")})
                EXPECT_NE(message.find(part), std::string::npos) << message;
        }
    }
}

TEST(ClubLineTest, GamesCountOnlyDecidedResultsAndTheHalfSeasonClearsThem) {
    TeamData line(Club);
    line.AddGamePlayed(true);
    line.AddGamePlayed(true);
    line.AddGamePlayed(false);
    EXPECT_EQ(std::make_tuple(line.gamePlayed, line.gamePlayedWin, line.gamePlayedLose), std::make_tuple(3, 2, 1));
    EXPECT_FLOAT_EQ(line.Pct(), 2.0f / 3.0f);
    // After this there are 0 games, so Pct must answer 0 rather than divide by the count.
    line.ClearHalfSeasonData();
    EXPECT_EQ(std::make_tuple(line.gamePlayed, line.gamePlayedWin, line.gamePlayedLose, line.Pct()),
              std::make_tuple(0, 0, 0, 0.0f));
}

TEST(ClubLineTest, AShootoutRunScoresAHitARunAndAPointWhileEveryAttemptCounts) {
    TeamData line(Club);
    line.AddShootoutTeamStat(1);
    EXPECT_EQ(std::make_tuple(line.H, line.R, line.ExtraInningScore, line.ExtraInningAtt), std::make_tuple(1, 1, 1, 1));
    // A scoreless attempt moves ExtraInningAtt from 1 to 2 and leaves hits, runs and score at 1.
    line.AddShootoutTeamStat(0);
    EXPECT_EQ(std::make_tuple(line.H, line.R, line.ExtraInningScore, line.ExtraInningAtt), std::make_tuple(1, 1, 1, 2));
}

TEST(ClubLineTest, ShootoutEventsReachOnlyThePlayersLineOfTheCurrentSchedule) {
    TeamData line(Club);
    auto pitcher = PlayerData::Create(21, Club, 1, 1, false, true);
    pitcher->SetPitcher("5.0", 4, 2, 2.0f, 1, 5, 6.0f, false, GameDay);
    // The checks below read the result through the test's own pointer, so AddPlayer must keep this
    // very object and not a copy.
    line.AddPlayer(4, pitcher);
    line.AddPlayer(4, Batter(11, GameDay, 1));
    line.AddPlayer(3, Batter(12, GameDay.AddDays(-1), 1));  // an earlier schedule's line
    // The shootout calls take no schedule id; they use the one set here. Without this step they
    // would not find the lines of players 21 and 11 under schedule 4.
    line.ResetCurrentRoundData(4);

    line.AddShootoutPitcherIP(21);
    line.AddShootoutPitcherHitted(21);
    line.AddShootoutPitcherRunned(21, 2);
    line.AddShootoutPitcherRunned(21, 0);
    line.AddShootoutBatterHit(11);
    line.AddShootoutBatterRun(11);
    line.AddShootoutBatterHomeRun(11);
    for (int absent : {12, 99}) {  // no line in the current schedule: nothing changes, nothing fails
        line.AddShootoutBatterHit(absent);
        line.AddShootoutPitcherRunned(absent, 1);
    }
    // One inning turns the text "5.0" into "6.0", hits go from 4 to 5, and runs from 2 to 4
    // because the calls add 2 and then 0.
    EXPECT_EQ(std::make_tuple(pitcher->IPpit, pitcher->Hpit, pitcher->Rpit),
              std::make_tuple(std::optional<std::string>("6.0"), 5, 4));
    auto batter = line.GetPlayer(4, 11);
    // Each call moves a single figure: hits 1 to 2, runs 0 to 1, home runs 0 to 1. The home run
    // call adds no hit or run of its own, so a caller has to report those separately.
    EXPECT_EQ(std::make_tuple(batter->Hbat, batter->Rbat, batter->HRbat), std::make_tuple(2, 1, 1));
    EXPECT_EQ(line.GetPlayer(3, 12)->Hbat, 1);
}

TEST(ClubLineTest, PlayerLinesAreKeptOncePerPlayerAndScheduleAndFoundByDay) {
    TeamData line(Club);
    line.AddPlayer(1, Batter(11, GameDay, 1));
    line.AddPlayer(1, Batter(11, GameDay.AddDays(1), 3));  // the schedule played again the next day
    line.AddPlayer(1, Batter(12, GameDay));
    line.AddPlayer(2, Batter(11, GameDay.AddDays(5)));
    EXPECT_EQ(line.GetPlayer(1, 11)->Hbat, 3);
    // Three lines were added under schedule 1, but the second one for player 11 replaced the
    // first.
    EXPECT_EQ(line._playerDict.at(1).size(), 2u);
    // Player 11's remaining line is dated a day later, so the filter on the day leaves player 12
    // alone.
    auto ofFirstDay = line.GetPlayers(1, GameDay);
    ASSERT_EQ(ofFirstDay.size(), 1u);
    EXPECT_EQ(ofFirstDay[0]->playerId, 12);
    // A schedule without lines gives an empty list, not an error.
    EXPECT_TRUE(line.GetPlayers(7, GameDay).empty());
    EXPECT_EQ(line.GetPlayer(2, 12), nullptr);
    // The player's line of the first schedule that has one.
    EXPECT_EQ(line.GetUserPlayer(11), line.GetPlayer(1, 11));
    EXPECT_EQ(line.GetUserPlayer(99), nullptr);
}

TEST(ClubLineTest, PlayoffSeriesAreMadeOnceAndAskedForSafely) {
    TeamData line(Club);
    EXPECT_FALSE(line.IsPlayoffRoundEnd(1));
    EXPECT_FALSE(line.GetPlayoffWins(1).has_value());
    // Clearing here makes the count of 2 below belong to the two getters that follow, one error
    // line each.
    Platform::EngineLog::ClearRecent();
    EXPECT_EQ(line.GetPlayoffRoundState(1), PlayoffRoundState::NONE);
    EXPECT_EQ(line.GetPlayoffRound(1), nullptr);
    EXPECT_EQ(Testing::ErrorLines(), 2);
    // Reading a missing series falls back to NONE or null, but writing to one throws, so
    // InitPlayoffRound must come first.
    EXPECT_THROW(line.AddPlayoffWin(1), std::out_of_range);

    line.InitPlayoffRound(1);
    line.AddPlayoffWin(1);
    line.InitPlayoffRound(1);  // an existing series stays
    line.AddPlayoffWin(1);
    line.AddPlayoffLose(1);
    // The count would be 1 if the second InitPlayoffRound had replaced the series.
    EXPECT_EQ(line.GetPlayoffWins(1), 2);
    EXPECT_EQ(line.GetPlayoffRound(1)->Loses, 1);
    // Two wins and a loss do not close the series by themselves; it counts as ended once SetState
    // has given it a result.
    EXPECT_FALSE(line.IsPlayoffRoundEnd(1));
    EXPECT_FALSE(line.IsPlayoffEliminated());

    line.GetPlayoffRound(1)->SetState(PlayoffRoundState::WIN, GameDay);
    line.InitPlayoffRound(2);
    line.GetPlayoffRound(2)->SetState(PlayoffRoundState::LOSE, GameDay.AddDays(9));
    EXPECT_TRUE(line.IsPlayoffRoundEnd(1));
    EXPECT_EQ(line.GetPlayoffRoundState(2), PlayoffRoundState::LOSE);
    EXPECT_EQ(line.GetPlayoffRound(2)->FinishDate, GameDay.AddDays(9));
    // The lost second round eliminates the club even though the first was won.
    EXPECT_TRUE(line.IsPlayoffEliminated());
}

// The copy has its own table of rounds, but the entries point to the source's series objects. That
// is why an added win crosses over while a newly made round does not.
TEST(ClubLineTest, ACloneSharesTheSeriesWithItsLineAndStartsEverythingElseEmpty) {
    auto line = std::make_shared<TeamData>(Club);
    line->gamePlayed = 10;
    line->gamePlayedWin = 6;
    line->gamePlayedLose = 4;
    line->SetCurrentRoundScore(3);
    line->SetHRE(8, 3, 0);
    line->SetScheduleUnit(7, 3, 50);
    line->AddPlayer(7, Batter(11, GameDay));
    line->InitPlayoffRound(1);

    auto bracket = line->Clone();
    // The game counts and CurrentRoundScore are carried over, whereas H is 0 although the source
    // has 8.
    EXPECT_EQ(std::make_tuple(bracket->teamCode, bracket->gamePlayed, bracket->gamePlayedWin, bracket->CurrentRoundScore,
                              bracket->H, bracket->lastDoBattleScheduleId),
              std::make_tuple(Club, 10, 6, 3, 0, -1));
    EXPECT_EQ(bracket->GetScheduleUnit(7), nullptr);
    EXPECT_TRUE(bracket->_playerDict.empty());

    bracket->AddPlayoffWin(1);  // a win added through the copy is seen by the line it came from
    EXPECT_EQ(line->GetPlayoffWins(1), 1);
    bracket->InitPlayoffRound(2);  // a new round of the copy is the copy's alone
    EXPECT_FALSE(line->GetPlayoffWins(2).has_value());
}

TEST(ClubLineTest, MergingAddsMissingScheduleResultsAndSharesTheOthersSeries) {
    auto regular = std::make_shared<TeamData>(Club);
    regular->SetScheduleUnit(1, 5, 40);
    auto bracket = std::make_shared<TeamData>(Club);
    // Schedule 1 exists on both sides with different scores, 5 and 9, so the check below shows
    // which one survives the merge.
    bracket->SetScheduleUnit(1, 9, 0);
    bracket->SetScheduleUnit(2, 2, 0);
    bracket->InitPlayoffRound(1);

    regular->Update(bracket);
    // Null is an accepted argument and changes nothing.
    regular->Update(nullptr);
    EXPECT_EQ(regular->GetScheduleUnit(1)->Score, 5);                       // its own result stays
    EXPECT_EQ(regular->GetScheduleUnit(2), bracket->GetScheduleUnit(2));  // the same object
    // The loss is added after the merge, so it can reach the regular line only through a shared
    // series object.
    bracket->AddPlayoffLose(1);
    EXPECT_EQ(regular->GetPlayoffRound(1)->Loses, 1);
}

TEST(PlayerLineTest, APitchersLineHoldsOnlyPitchingFiguresAndABattersOnlyBatting) {
    auto pitcher = PlayerData::Create(21, Club, 1, 1, true, true);
    pitcher->SetPitcher("6.2", 5, 2, 2.0f, 1, 7, 8.5f, true, GameDay);
    EXPECT_EQ(std::make_tuple(pitcher->PlayerType, pitcher->IPpit, pitcher->Hpit, pitcher->Kpit, pitcher->IsPWin,
                              pitcher->IsMvp, pitcher->Hbat, pitcher->Rbat, pitcher->LastMatchDate),
              std::make_tuple(PlayerData::PitcherLine, std::optional<std::string>("6.2"), 5, 7, true, true, 0, 0,
                              GameDay));
    EXPECT_EQ(pitcher->posInMatch, 1);

    auto batter = Batter(22, GameDay, 2);
    EXPECT_EQ(std::make_tuple(batter->PlayerType, batter->Hbat, batter->RBIbat, batter->Kbat, batter->IPpit,
                              batter->Hpit, batter->IsPWin),
              std::make_tuple(PlayerData::BatterLine, 2, 1, 2, std::optional<std::string>(), 0, false));
    // The split between pitching and batting comes from which setter was called, not from a lock
    // on the line: a batter's line accepts pitching figures later.
    batter->UpdatePitcherData("1.0", 1, 1);
    EXPECT_EQ(std::make_tuple(batter->IPpit, batter->Hpit, batter->Rpit),
              std::make_tuple(std::optional<std::string>("1.0"), 1, 1));
}

TEST(SavedStandingsTest, APlayerLineIsAnArrayOf28WithItsReservedKeysNil) {
    PlayerData line = *Batter(22, GameDay);
    std::vector<msgpack::type::object_type> types = ElementTypes(Encode(line));
    ASSERT_EQ(types.size(), 28u);
    for (std::size_t key = 0; key < types.size(); ++key) {
        // A value's position in the array is its key, so the reserved places must be written as
        // nil. Leaving one out would shift every value after it.
        bool reserved = (key >= 5 && key <= 9) || key == 11;
        bool noInnings = key == 10;  // a batter's line has no innings text
        // The comparison works both ways: a value in a reserved place fails, and so does a nil
        // anywhere else.
        EXPECT_EQ(types[key] == msgpack::type::NIL, reserved || noInnings) << "key " << key;
    }
}

TEST(SavedStandingsTest, AShortPlayerLineKeepsWhatItHoldsAndDefaultsTheRest) {
    // Both flags are true and the later figures are non-zero, so a default read back below cannot
    // be mistaken for a saved value.
    auto line = PlayerData::Create(22, Club, 3, 3, true, true);
    line->SetBatter(2, 1, 3, 4, 1, 2, 6.5f, GameDay);
    // Twenty elements are keys 0 to 19, which cuts through the batting figures: hits, walks and
    // runs are still inside, while runs batted in, home runs and strikeouts are not.
    PlayerData back = Decode<PlayerData>(FirstKeys(*line, 20));
    EXPECT_EQ(std::make_tuple(back.playerId, back.Hbat, back.BBbat, back.Rbat), std::make_tuple(22, 2, 1, 3));
    EXPECT_EQ(std::make_tuple(back.RBIbat, back.HRbat, back.Kbat, back.PlayerType, back.IsMvp, back.IsStarter),
              std::make_tuple(0, 0, 0, 0, false, false));
    EXPECT_EQ(back.LastMatchDate, Date());
}

TEST(SavedStandingsTest, AClubLineWithPlayerLinesComesBackByteForByte) {
    TeamData line(Club);
    line.ResetCurrentRoundData(4);
    line.SetCurrentRoundScore(6);
    line.AddGamePlayed(true);
    line.SetHRE(10, 6, 2);
    line.SetInningScores({1, 0, 0, 2, 0, 3, 0, 0, -1}, 1, 0);
    line.SetScheduleUnit(4, 6, 57.25f);
    line.InitPlayoffRound(1);
    line.GetPlayoffRound(1)->SetState(PlayoffRoundState::WIN, GameDay);
    line.AddPlayer(4, Batter(11, GameDay));
    auto pitcher = PlayerData::Create(21, Club, 1, 1, false, true);
    pitcher->SetPitcher("7.1", 4, 1, 1.0f, 2, 8, 7.0f, true, GameDay);
    line.AddPlayer(4, pitcher);
    line.AddPlayer(3, Batter(11, GameDay.AddDays(-1)));

    std::string bytes = Encode(line);
    std::vector<msgpack::type::object_type> types = ElementTypes(bytes);
    ASSERT_EQ(types.size(), 14u);
    EXPECT_EQ(types[1], msgpack::type::MAP);
    msgpack::object_handle handle = Save::ParseFirstValue(bytes);
    // This is a reference into memory owned by the handle above, which must therefore stay alive
    // until the last check on it.
    const msgpack::object_map& bySchedule = handle.get().via.array.ptr[1].via.map;
    ASSERT_EQ(bySchedule.size, 2u);
    EXPECT_EQ(bySchedule.ptr[0].val.type, msgpack::type::MAP);  // player id -> line
    // Two players mean that this first entry is schedule 4, which was added before schedule 3. The
    // schedules are thus not written in ascending order of id.
    EXPECT_EQ(bySchedule.ptr[0].val.via.map.size, 2u);

    TeamData back = Decode<TeamData>(bytes);
    // Comparing the bytes covers all saved fields at once, and also requires that decoding keeps
    // the order of the map entries.
    EXPECT_EQ(Encode(back), bytes);
    // The line had 4 here before saving; the value is not part of the array, so a loaded line has
    // -1.
    EXPECT_EQ(back.lastDoBattleScheduleId, -1);
    EXPECT_EQ(back.GetPlayer(4, 21)->IPpit, "7.1");
}

TEST(SavedStandingsTest, SeriesAndSchedulesReadFromShortArraysKeepTheirConstructorsValues) {
    PlayoffRound series(2);
    series.AddWins(3);
    series.SetState(PlayoffRoundState::WIN, GameDay);
    EXPECT_EQ(ElementTypes(Encode(series)).size(), 5u);
    // Just the round number survives the cut. The WIN state, the three wins and the finish date
    // give way to what the constructor sets, including PLAYING as the state.
    PlayoffRound shortSeries = Decode<PlayoffRound>(FirstKeys(series, 1));
    EXPECT_EQ(std::make_tuple(shortSeries.Round, shortSeries.State, shortSeries.Wins, shortSeries.FinishDate),
              std::make_tuple(2, PlayoffRoundState::PLAYING, 0, Date()));

    MatchSchedule schedule;
    schedule.Init(1001101, GameDay, GameDay.AddDays(4), MatchScheduleState::END);
    EXPECT_EQ(ElementTypes(Encode(schedule)).size(), 4u);
    MatchSchedule shortSchedule = Decode<MatchSchedule>(FirstKeys(schedule, 1));
    EXPECT_EQ(std::make_tuple(shortSchedule.scheduleId, shortSchedule.state, shortSchedule.startDate),
              std::make_tuple(1001101, MatchScheduleState::INIT, Date()));
    EXPECT_EQ(ElementTypes(Encode(ScheduleUnit{3, 61.5f})).size(), 2u);
}

}  // namespace
}  // namespace Pellagon

/*
 * Exercises the record that keeps competitions in one list per competition id: how it builds and
 * lists them, answers queries across them, and comes back from the save codec. The fixture fills
 * the kinds port with three small match classes and the configuration with two divisions, and
 * destroys the configuration after each test. The tests then set state, schedules and pairings
 * directly on the matches the record hands out, because both sides share the same objects.
 * Next-opponent queries also write an eliminated round into an out parameter, which starts at a
 * value that shows whether the query touched it.
 */
#include <gtest/gtest.h>

#include "StateTestSupport.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfSchedule.h"
#include "foundation/config/records/ConfTeam.h"
#include "state/rules/RulesFixture.h"
#include "state/MatchData.h"
#include "state/SavedRoleSource.h"

namespace Pellagon {
namespace {

using Data::MatchData;
using Testing::Division;
using Testing::UseConfigRows;

// Stand-ins for the competitions' kinds: the record does not know their classes. They play no games.
class TestRegular : public MatchBase {
public:
    TestRegular() = default;
    TestRegular(ConfMatchEnum id, int stage, int division) : MatchBase(id, stage, division) {}
    void DoBattle(MatchSchedule&) override {}
};
class TestPlayoff : public PlayoffMatch {
public:
    TestPlayoff() = default;
    // The base constructor refuses an unfit stage, so MPB with stage 1 throws
    // std::invalid_argument from here.
    TestPlayoff(ConfMatchEnum id, int stage, int division) : PlayoffMatch(id, stage, division) {}
    void DoBattle(MatchSchedule&) override {}
    void UpdatePlayoffBattleResult(MatchSchedule&, const std::vector<TeamVs>&) override {}
    void UpdateAfterClutch(int, ConfTeamEnum, int, ConfTeamEnum, int) override {}
};
class TestNational : public NationalMatch {
public:
    TestNational() = default;
    TestNational(ConfMatchEnum id, int stage, int division) : NationalMatch(id, stage, division) {}
    void DoBattle(MatchSchedule&) override {}
};
// The class adds no field of its own, so the national match's key list covers all of it.
SAVE_KEYS(TestNational, PELLAGON_NATIONAL_MATCH_KEYS);

class MatchDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The higher division id comes first on purpose: a list in table order then differs from
        // one sorted by id.
        UseConfigRows<ConfDivision>({Division(100202, ConfMatchEnum::MiPB), Division(100201, ConfMatchEnum::MiPB)});
    }
    // The rows live in the configuration manager and not in the fixture, so without this they
    // would reach the next test.
    void TearDown() override { ConfigManger::Destroy(); }

    // The one day serves as both dates of the schedule. The id is also the id of the configuration
    // row that holds the day's pairings, where a test sets such rows up.
    static std::shared_ptr<MatchSchedule> Schedule(int id, const Date& start, MatchScheduleState state) {
        auto schedule = std::make_shared<MatchSchedule>();
        schedule->Init(id, start, start, state);
        return schedule;
    }

    // Declared before data_, so the port is filled before the record is constructed and is
    // released after the record is destroyed. Swapping the two members would break that order.
    Testing::ScopedFill<Testing::FakeMatchKinds<TestRegular, TestPlayoff, TestNational>> kinds_{StatePorts::MatchKinds};
    MatchData data_;
};

TEST_F(MatchDataTest, BuildsEveryKindOfTheTableAndNamesAnyOtherPair) {
    struct Case {
        ConfMatchEnum id;
        int stage, division, expectedDivision;
    };
    // Every pair is given a division, but not every match keeps it: CLB at stage 2 gets 5 and must
    // come out with 0, while MiPB at stage 2 keeps its 5.
    for (Case c : {Case{ConfMatchEnum::CLB, 1, 5, 5}, {ConfMatchEnum::CLB, 2, 5, 0}, {ConfMatchEnum::MiPB, 2, 5, 5},
                   {ConfMatchEnum::MPB, 1, 5, 5}, {ConfMatchEnum::WBC, 1, 0, 0}}) {
        auto match = MatchData::BuildMatch(c.id, c.stage, c.division);
        EXPECT_EQ(std::make_tuple(match->MatchId, match->Stage, match->Division),
                  std::make_tuple(c.id, c.stage, c.expectedDivision));
        EXPECT_EQ(static_cast<int>(match->state), 0);
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<PlayoffMatch>(MatchData::BuildMatch(ConfMatchEnum::MPB, 2, 0)));
    // Pairs that have no kind. CLB with stage 3 and MPB with stage 0 show that a known competition
    // is refused too when its stage lies outside the table.
    for (auto [id, stage] : {std::pair{ConfMatchEnum::CBC, 2}, {ConfMatchEnum::WBC, 2}, {ConfMatchEnum::ALLSTAR, 1},
                             {ConfMatchEnum::CLB, 3}, {ConfMatchEnum::MPB, 0}}) {
        // A plain try block instead of EXPECT_THROW, because the message must be read as well: it
        // has to name both the competition and the stage.
        try {
            MatchData::BuildMatch(id, stage, 0);
            // Reached only when nothing was thrown, so the missing error is reported together with
            // the pair that caused it.
            ADD_FAILURE() << EnumToString(id) << " stage " << stage;
        } catch (const Data::NotSupportedError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find(EnumToString(id)), std::string::npos) << message;
            EXPECT_NE(message.find("stage " + std::to_string(stage)), std::string::npos) << message;
        }
    }
}

TEST_F(MatchDataTest, CreatesRegularSeasonsOnceAndNationalTournamentsAfresh) {
    auto& list = data_.CreateRegularMatchs(ConfMatchEnum::MiPB);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->Division, 100202);  // table order
    // A second call finds the seasons already there and adds none, so the size stays 2 instead of
    // growing to 4.
    EXPECT_EQ(data_.CreateRegularMatchs(ConfMatchEnum::MiPB).size(), 2u);
    // The playoff joins the same list behind the two regular seasons, which makes 3.
    data_.CreatePlayoffMatch(ConfMatchEnum::MiPB);
    EXPECT_EQ(data_.GetMatchList(ConfMatchEnum::MiPB).size(), 3u);

    auto first = data_.CreateNationalMatch(ConfMatchEnum::CBC);
    auto second = data_.CreateNationalMatch(ConfMatchEnum::CBC);
    // Since first still owns its match, the new one cannot reuse its address, so unequal pointers
    // prove that a new object was built.
    EXPECT_NE(first, second);
    // The new tournament takes the old one's place in the list; it is not appended.
    EXPECT_EQ(data_.GetMatchList(ConfMatchEnum::CBC), MatchData::MatchList{second});
    data_.ClearMatches(ConfMatchEnum::MiPB);
    EXPECT_TRUE(data_.GetMatchList(ConfMatchEnum::MiPB).empty());
}

TEST_F(MatchDataTest, QueriesLookAcrossListsInMapOrder) {
    auto cbc = data_.CreateNationalMatch(ConfMatchEnum::CBC);
    data_.CreateRegularMatchs(ConfMatchEnum::MiPB);
    // Division 100201 is the second row of the table, hence index 1.
    EXPECT_EQ(data_.GetDivisionMatch(ConfMatchEnum::MiPB, 1, 100201), data_.GetMatchList(ConfMatchEnum::MiPB)[1]);
    // The division alone is not enough: no match of stage 2 exists yet, so the answer is null and
    // not the stage 1 season.
    EXPECT_EQ(data_.GetDivisionMatch(ConfMatchEnum::MiPB, 2, 100201), nullptr);

    // Matches exist by now but none is being played, and that reads as stage 0.
    EXPECT_EQ(data_.GetMatchStage(), 0);
    EXPECT_FALSE(data_.GetPlayingCBCMatch());
    cbc->state = MatchScheduleState::PLAYING;
    EXPECT_EQ(data_.GetPlayingCBCMatch(), cbc);
    EXPECT_EQ(data_.GetMatchStage(), 0);  // a tournament is no league stage
    auto& playoffs = data_.CreatePlayoffMatch(ConfMatchEnum::MiPB);
    playoffs.back()->state = MatchScheduleState::PLAYING;
    EXPECT_EQ(data_.GetMatchStage(), 2);
    // The CBC tournament and the MiPB playoff, found in two different lists.
    EXPECT_EQ(data_.GetPlayingMatches().size(), 2u);
    EXPECT_EQ(data_.GetPlayingPlayoffMatch(ConfMatchEnum::MiPB), playoffs.back());
    // A playoff that has not knocked the club out reads -1, while a competition without a playoff,
    // as on the next line, reads 0. Callers must keep the two apart.
    EXPECT_EQ(data_.GetPlayoffMatchEliminatedRound(ConfMatchEnum::MiPB), -1);
    EXPECT_EQ(data_.GetPlayoffMatchEliminatedRound(ConfMatchEnum::MPB), 0);
    EXPECT_EQ(data_.GetTeamsResult(ConfMatchEnum::WBC), nullptr);
    EXPECT_EQ(data_.GetWBCNextSchedule(), nullptr);
}

TEST_F(MatchDataTest, NextOpponentOfAPlayoffCarriesItsEliminatedRound) {
    Date today(2030, 9, 1);
    auto playoff = std::dynamic_pointer_cast<PlayoffMatch>(data_.CreatePlayoffMatch(ConfMatchEnum::MPB).back());
    // One day lies before today and one after it, so a query that took the first entry would
    // return the wrong date.
    playoff->_schedules = {Schedule(1, today.AddDays(-1), MatchScheduleState::INIT),
                           Schedule(2, today.AddDays(3), MatchScheduleState::INIT)};
    // No expected answer is 99, so the check below proves that the round is written even when no
    // opponent is found.
    int eliminated = 99;
    EXPECT_FALSE(data_.GetNextTeamVs(ConfMatchEnum::MPB, 0, 301, today, eliminated));
    EXPECT_EQ(eliminated, -1);

    // With an opponent set, club 301 comes back as NYY on the home side, and the date is that of
    // the later schedule.
    playoff->nextMyTeamVs = ConfTeamEnum::BAL;
    auto next = data_.GetNextTeamVs(ConfMatchEnum::MPB, 0, 301, today, eliminated);
    ASSERT_TRUE(next);
    EXPECT_EQ(*next, (NextTeamVs{ConfTeamEnum::BAL, ConfTeamEnum::NYY, MatchStage::PLAYOFF, today.AddDays(3)}));
    // Once the playoff has a champion there is no next game, although the opponent and a coming
    // day are still set.
    playoff->finalChampion = ConfTeamEnum::BAL;
    EXPECT_FALSE(data_.GetNextTeamVs(ConfMatchEnum::MPB, 0, 301, today, eliminated));
    // No CLB competition was created; the round reads 0 after this call, not the -1 of a playoff
    // still open to the club.
    EXPECT_FALSE(data_.GetNextTeamVs(ConfMatchEnum::CLB, 0, 301, today, eliminated));
    EXPECT_EQ(eliminated, 0);
}

// The club's next league game: the last season with a pairing of it on its first open day with
// pairings (the last such pairing there), else its first pairing in its own division's season.
TEST_F(MatchDataTest, NextLeagueOpponentComesFromTheLastSeasonPairingTheClub) {
    // The second row of the division table, so the clubs' own season is seasons[1], the later of
    // the two.
    constexpr int East = 100201;
    Testing::ScopedFill<SavedRoleSource> noRole{FoundationPorts::LoadedRole};
    // Slots count from 1: slot 1 is A_BUF itself and slot 3 lies two values after it.
    auto club = [](int slot) { return static_cast<ConfTeamEnum>(EnumValue(ConfTeamEnum::A_BUF) + slot - 1); };
    std::vector<ConfTeam> clubs;
    for (int slot = 1; slot <= 5; ++slot)
        clubs.push_back(Testing::Club(club(slot), East));
    UseConfigRows<ConfTeam>(clubs);
    // Each entry is "away:home" by slot, so "3:1" sends club 3 to club 1.
    auto row = [](int id, std::vector<std::string> entries) {
        ConfSchedule schedule;
        schedule.Id = id;
        schedule.MatchId = EnumValue(ConfMatchEnum::MiPB);
        schedule.Stage = 1;
        schedule.RoundMatchups = ListString(static_cast<int>(entries.size()));
        for (std::size_t i = 0; i < entries.size(); ++i)
            (*schedule.RoundMatchups)[static_cast<int>(i)] = entries[i];
        return schedule;
    };
    // Club 1 is the one asked about. Row 3 leaves it out, and row 4 pairs it twice so that the
    // first and the last pairing differ.
    UseConfigRows<ConfSchedule>({row(1, {"1:2", "3:4"}), row(2, {"3:1", "2:4"}), row(3, {"2:3", "4:5"}),
                                 row(4, {"1:2", "1:3"})});
    const Date today(2030, 6, 1);
    struct Day {
        int row, fromToday;  // row 9 has no configuration row
    };
    // The last three numbers are the expected answer: the two slots and the day counted from
    // today.
    struct Case {
        const char* what;
        std::vector<Day> first, second;  // the seasons in list order
        int away, home, fromToday;
    };
    // In the second case the later season opens today with row 3, which lacks club 1. Its row 2
    // tomorrow is not looked at, so the earlier season's 1:2 wins. In the third, row 2 of
    // yesterday and row 9 are skipped, leaving 3:1 tomorrow. In the last, row 3 opens both
    // seasons, so the search falls back to the club's own season and finds 1:2 two days ahead.
    const Case cases[] = {
        {"both seasons pair the club: the later one", {{1, 0}}, {{2, 0}}, 3, 1, 0},
        {"the later season's first open day lacks the club", {{1, 0}}, {{3, 0}, {2, 1}}, 1, 2, 0},
        {"past days and days without a row are passed over", {{1, 0}}, {{2, -1}, {9, 0}, {2, 1}}, 3, 1, 1},
        {"the last pairing of the club on that day", {{4, 0}}, {{3, 0}}, 1, 3, 0},
        {"no first open day pairs it: its own season's first", {{3, 0}, {1, 2}}, {{3, 0}, {1, 2}}, 1, 2, 2},
    };
    MatchData::MatchList& seasons = data_.CreateRegularMatchs(ConfMatchEnum::MiPB);
    ASSERT_EQ(seasons.size(), 2u);
    for (const Case& c : cases) {
        // The pairs copy the shared pointers, not the seasons, so the schedules set here are the
        // ones the query reads.
        for (auto [season, days] : {std::pair{seasons[0], c.first}, std::pair{seasons[1], c.second}}) {
            // The same two seasons serve all cases, so the days of the case before must go first.
            season->_schedules.clear();
            for (Day day : days)
                season->_schedules.push_back(Schedule(day.row, today.AddDays(day.fromToday), MatchScheduleState::PLAYING));
        }
        int eliminated = 99;
        const auto next = data_.GetNextTeamVs(ConfMatchEnum::MiPB, East, EnumValue(club(1)), today, eliminated);
        ASSERT_TRUE(next) << c.what;
        EXPECT_EQ(*next, (NextTeamVs{club(c.away), club(c.home), MatchStage::REGULAR, today.AddDays(c.fromToday)})) << c.what;
        EXPECT_EQ(eliminated, 0) << c.what;
    }
}

TEST_F(MatchDataTest, NextOpponentOfATournamentNeedsBothSides) {
    Date today(2030, 3, 1);
    auto wbc = std::dynamic_pointer_cast<NationalMatch>(data_.CreateNationalMatch(ConfMatchEnum::WBC));
    wbc->state = MatchScheduleState::PLAYING;
    wbc->_schedules = {Schedule(1, today.AddDays(2), MatchScheduleState::PLAYING)};
    int eliminated = 5;
    // A day lies ahead and the tournament is being played, but without both sides set there is no
    // opponent to return.
    EXPECT_FALSE(data_.GetNextTeamVs(ConfMatchEnum::WBC, 0, 10001, today, eliminated));
    wbc->nextVs = {ConfTeamEnum::W_JPN, ConfTeamEnum::W_USA};
    auto next = data_.GetNextTeamVs(ConfMatchEnum::WBC, 0, 10001, today, eliminated);
    ASSERT_TRUE(next);
    EXPECT_EQ(*next, (NextTeamVs{ConfTeamEnum::W_JPN, ConfTeamEnum::W_USA, MatchStage::REGULAR, today.AddDays(2)}));
    EXPECT_EQ(next, wbc->GetNextVs(today));
    // Past the last day the pairing is still returned, but with a default date, so a caller cannot
    // take a filled result as proof of a coming game.
    EXPECT_EQ(wbc->GetNextVs(today.AddDays(3))->StartDate, Date());
    EXPECT_EQ(data_.GetWBCNextSchedule(), wbc->_schedules[0]);
}

TEST_F(MatchDataTest, SavedCompetitionsComeBackUnderTheirKindsAndUnknownKindsAreDropped) {
    auto& seasons = data_.CreateRegularMatchs(ConfMatchEnum::MiPB);
    seasons[0]->_schedules.push_back(Schedule(1002101, Date(2030, 4, 2), MatchScheduleState::PLAYING));
    auto line = std::make_shared<TeamData>(EnumValue(ConfTeamEnum::A_BUF));
    line->gamePlayedWin = 4;
    // The unit is filed under the id of the schedule added above. The rating 61.5 has an exact
    // binary form, so the check after reading can compare it with plain equality.
    line->_scheduleUnitDict.Set(1002101, std::make_shared<ScheduleUnit>(ScheduleUnit{5, 61.5f}));
    seasons[0]->_teamDatas.push_back(line);
    auto playoff = std::dynamic_pointer_cast<PlayoffMatch>(data_.CreatePlayoffMatch(ConfMatchEnum::MiPB).back());
    playoff->playoffVsListDict[1] = {PlayoffVs(ConfTeamEnum::A_BUF, ConfTeamEnum::A_CHA, 1, 4)};
    // Deliberately not in ascending order: the reader must give the entries back as they were
    // saved.
    playoff->loser1Set = {205, 203};
    playoff->EliminatedRound = 2;

    MatchData back = Save::Decode<MatchData>(Save::Encode(data_));
    auto list = back.GetMatchList(ConfMatchEnum::MiPB);
    ASSERT_EQ(list.size(), 3u);
    // The list holds base pointers, so this shows that the saved kind chose the class to
    // construct.
    EXPECT_TRUE(std::dynamic_pointer_cast<TestRegular>(list[0]));
    ASSERT_EQ(list[0]->ScheduleCount(), 1);
    EXPECT_EQ(list[0]->ScheduleAt(0)->startDate, Date(2030, 4, 2));
    EXPECT_EQ(list[0]->GetTeamData(EnumValue(ConfTeamEnum::A_BUF))->GetScheduleUnit(1002101)->TeamOvr, 61.5f);
    EXPECT_THROW(list[0]->ScheduleAt(1), std::out_of_range);
    auto readPlayoff = std::dynamic_pointer_cast<TestPlayoff>(list[2]);
    ASSERT_TRUE(readPlayoff);
    EXPECT_EQ(readPlayoff->loser1Set, (std::vector<int>{205, 203}));
    EXPECT_EQ(readPlayoff->playoffVsListDict.at(1)[0].HomeSeed, 4);
    EXPECT_EQ(readPlayoff->EliminatedRound, 2);

    // A competition of a kind without a key ([9, ...]) and a nil one read as absent and are dropped.
    Save::SaveBuffer buffer;
    Save::Writer w(buffer);
    // The record is written by hand, as one field: a map with the single key 1002, under which the
    // MiPB list is read back, holding three entries.
    w.pack_array(1);
    w.pack_map(1);
    w.pack_int32(1002);
    w.pack_array(3);
    w.pack_array(2);
    w.pack_fix_int32(9);
    w.pack_array(0);
    w.pack_nil();
    // The readable competition comes last, so it survives only if the reader consumed exactly the
    // bytes of the two dropped before it.
    Save::WriteValue(w, std::shared_ptr<MatchBase>(list[0]));
    MatchData mixed = Save::Decode<MatchData>(std::string_view(buffer.data(), buffer.size()));
    EXPECT_EQ(mixed.GetMatchList(ConfMatchEnum::MiPB).size(), 1u);
}

TEST_F(MatchDataTest, APlayoffOfAnotherStageFailsToBuildAndToRead) {
    EXPECT_THROW(TestPlayoff(ConfMatchEnum::MPB, 1, 0), std::invalid_argument);
    // The playoff's constructor refuses stage 1, so a regular match supplies the bytes. Reading
    // them reports a format error, not the constructor's own exception type.
    TestRegular regular(ConfMatchEnum::MPB, 1, 0);
    std::string bytes = Save::Encode(regular);
    EXPECT_THROW(Save::Decode<TestPlayoff>(bytes), Save::SaveFormatError);
}

}  // namespace
}  // namespace Pellagon

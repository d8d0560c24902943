/*
 * Opens and closes league seasons through SeasonManager and moves the role up a league through
 * RoleDataUtil. The fixture fills the config tables with twelve clubs in two divisions; the tests
 * then write wins straight into the matches instead of playing games. Effects are read back from
 * the role, the summary, the recording managers and the day's event results, which the fixture
 * shares with DataManager. Where a test needs a playoff, it starts the regular season first,
 * because a regular start replaces the league's match list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "career/CareerFixture.h"
#include "career/RoleDataUtil.h"
#include "career/SeasonManager.h"
#include "career/results/RegularMatchEndResult.h"
#include "competitions/CompetitionKinds.h"
#include "foundation/config/CellText.h"
#include "foundation/config/records/ConfContract.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfMainMsg.h"
#include "foundation/config/records/ConfMatch.h"
#include "foundation/config/records/ConfSchedule.h"
#include "foundation/util/RandUtil.h"
#include "platform/EngineLog.h"
#include "state/DayEventResults.h"
#include "state/PlayoffMatch.h"
#include "state/SaveFiles.h"
#include "state/SavedRoleSource.h"
#include "state/TeamData.h"

namespace Pellagon {
namespace {

using Testing::UseConfigRows;
using Team = ConfTeamEnum;

// These serve both as the Ids of the division rows and as the numbers cast to ConfDivisionEnum
// when a season is looked up, so the two uses must stay equal.
constexpr int West = 1, East = 2;
// Division order: the matchups' indexes 1 to 6 name these clubs.
constexpr Team WestClubs[] = {Team::NYY, Team::BAL, Team::LAD, Team::ATL, Team::AZ, Team::PHI};
constexpr Team EastClubs[] = {Team::OAS, Team::BOS, Team::HOU, Team::SD, Team::CLE, Team::SEA};

// Both end-of-season checks write to one list, so a test can tell which check ran, how often and
// in what order.
class RecordingClubs : public Testing::FakeClubManager {
public:
    std::vector<std::string> calls;
    void CheckCompleteRegularEnd() override { calls.push_back("regular"); }
    void CheckCompletePlayoffEnd() override { calls.push_back("playoff"); }
};

// Builds a regular-stage row (Stage 1) whose matchups are "away:home" pairs of club indexes
// counted from 1. In the west, "3:4" is LAD at ATL.
ConfSchedule Day(int id, ConfMatchEnum league, int day, std::vector<std::string> matchups) {
    ConfSchedule row;
    row.Id = id, row.MatchId = EnumValue(league), row.Stage = 1, row.DaySinceStart = day;
    // The list gets its full size first, since the loop below assigns to existing slots by index.
    row.RoundMatchups = ListString(static_cast<int>(matchups.size()));
    for (std::size_t i = 0; i < matchups.size(); ++i)
        (*row.RoundMatchups)[static_cast<int>(i)] = matchups[i];
    return row;
}

// The role at NYY in the west of MiPB (two divisions of six clubs, two days of three games, the
// role's game second on the first day), with recording club, honour and achievement managers.
class SeasonManagerTest : public Testing::CareerTest {
protected:
    void SetUp() override {
        CareerTest::SetUp();
        // A manager left over from an earlier test would carry its state into this one, so it goes
        // before the substitutes are put in place.
        GameLogic::SeasonManager::Destroy();
        GameLogic::Substitute<IClubManager>(clubs_);
        GameLogic::Substitute<IHonorManager>(honours_);
        summary_->leagueLevel = summary_->matchId = ConfMatchEnum::MiPB;
        // NYY stands first among the west clubs, so the role's games are the matchups that contain
        // index 1.
        role_->EnterClub(EnumValue(Team::NYY));
        std::vector<ConfTeam> clubs;
        for (Team club : WestClubs)
            clubs.push_back(Testing::Club(club, West));
        for (Team club : EastClubs)
            clubs.push_back(Testing::Club(club, East));
        UseConfigRows<ConfTeam>(clubs);
        UseConfigRows<ConfDivision>(
            {Testing::Division(West, ConfMatchEnum::MiPB), Testing::Division(East, ConfMatchEnum::MiPB)});
        // The role's game "1:2" is neither first nor last on day one. A rule that picks the role's
        // game therefore can't be confused with one that picks by position, and "5:6" is free to
        // be the last game.
        UseConfigRows<ConfSchedule>({Day(1, ConfMatchEnum::MiPB, 1, {"3:4", "1:2", "5:6"}),
                                     Day(2, ConfMatchEnum::MiPB, 2, {"2:1", "4:3", "6:5"})});
        ConfMatch mipb;
        mipb.Id = EnumValue(ConfMatchEnum::MiPB), mipb.ShortName = "MiPB";
        UseConfigRows<ConfMatch>({mipb});
        UseConfigRows<ConfMainMsg>({});
        // The fixture and DataManager hold the same object, so events added while a season starts
        // or ends show up in results_ at once.
        results_ = std::make_shared<Data::DayEventResults>();
        Data::DataManager::Instance().DayEventResult = results_;
    }
    // Undoes the process-wide changes before the base fixture goes: the substitutes are withdrawn
    // and the seed is cleared, so that a test that fixed the seed doesn't fix the draws of the
    // tests after it.
    void TearDown() override {
        GameLogic::Substitute<IClubManager>(nullptr);
        GameLogic::Substitute<IHonorManager>(nullptr);
        GameLogic::SeasonManager::Destroy();
        RandUtil::SetSeed(std::nullopt);
        CareerTest::TearDown();
    }

    static GameLogic::SeasonManager& Seasons() { return GameLogic::SeasonManager::Instance(); }
    // Looks the season up anew on every call, so after another regular start it gives the new
    // match and not one a test saw before. A division without a season gives nullptr.
    std::shared_ptr<MatchBase> Season(int division) const {
        return Seasons().GetMatchByDivision(ConfMatchEnum::MiPB, static_cast<ConfDivisionEnum>(division));
    }
    // Every schedule played, with these wins.
    static void Played(MatchBase& match, std::vector<std::pair<Team, int>> wins) {
        // This ends the games but not the match: its own state stays as it was until SeasonEnd or
        // EndFinishedPlayoffs closes it. With an empty list of wins the team lines are left alone
        // too.
        for (int i = 0; i < match.ScheduleCount(); ++i)
            match.ScheduleAt(i)->SetState(MatchScheduleState::END);
        for (auto [club, won] : wins) {
            auto line = std::make_shared<TeamData>(EnumValue(club));
            line->gamePlayedWin = won;
            match.UpdateTeam(line);
        }
    }
    // Keeps the order in which the events were added, which the tests rely on to tell the half-end
    // result from the full one. A result of another type would come back as a null entry.
    std::vector<std::shared_ptr<RegularMatchEndResult>> RegularEnds() const {
        std::vector<std::shared_ptr<RegularMatchEndResult>> ends;
        const auto results = results_->GetEvents(ConfEventTypeEnum::RegularMatchEnd);
        for (const auto& result : *results)
            ends.push_back(std::dynamic_pointer_cast<RegularMatchEndResult>(result));
        return ends;
    }

    // As members, the ports are filled before SetUp runs and stay filled until after TearDown.
    Testing::ScopedFill<SavedRoleSource> savedRole_{FoundationPorts::LoadedRole};
    Testing::ScopedFill<CompetitionKinds> kinds_{StatePorts::MatchKinds};
    // The fixture keeps its own pointers to the substitutes, so a test can read what they
    // recorded.
    std::shared_ptr<RecordingClubs> clubs_ = std::make_shared<RecordingClubs>();
    std::shared_ptr<Testing::FakeHonorManager> honours_ = std::make_shared<Testing::FakeHonorManager>();
    std::shared_ptr<Data::DayEventResults> results_;
};

TEST_F(SeasonManagerTest, ARegularStartReplacesTheLeaguesSeasonsAndRecordsWhatTheSeasonBeginsWith) {
    // Holding the old season keeps its memory in use, so a new season can't be given the same
    // address and the inequality below really proves a replacement.
    auto old = role_->matchData().CreateRegularMatchs(ConfMatchEnum::MiPB).front();
    UserAbility ability;
    ability.Level = 7;
    role_->AddAbility(ConfAbilityEnum{}, ability);
    // A rank other than 0 is needed here to show that the start resets it.
    role_->GetClubData(EnumValue(Team::NYY))->UpdateMyRegularLeagueRank(3);

    Seasons().SeasonStart(role_->today, ConfMatchEnum::MiPB, MatchStage::REGULAR);

    auto seasons = role_->matchData().GetMatchList(ConfMatchEnum::MiPB);
    // One season per division. Had the start added to the old list instead of replacing it, there
    // would be four.
    ASSERT_EQ(seasons.size(), 2u);
    EXPECT_NE(seasons[0], old);
    for (const auto& season : seasons)
        EXPECT_TRUE(season->IsPlaying());
    // The role has a single ability, at level 7, so the recorded average is 7 as well.
    EXPECT_EQ(*role_->SeasonBeginAvgAbilityDict.Find(ConfAbilityEnum{}), 7);
    EXPECT_EQ(role_->GetClubLastRoundLeagueRank(), 0);
    EXPECT_EQ(honours_->entered, std::vector<ConfMatchEnum>{ConfMatchEnum::MiPB});
    EXPECT_EQ(std::get<0>(*role_->_clubKeepStayDict.Find(EnumValue(Team::NYY))), true);
    // A first opening day is always the role's own first game, and the count stays.
    EXPECT_EQ(role_->OpeningDayMatchup, (Data::RoleData::TeamPair{Team::NYY, Team::BAL}));
    EXPECT_EQ(role_->OpeningDayCount, 0);
}

TEST_F(SeasonManagerTest, ALaterOpeningDayIsNeverTheFirstDaysLastGame) {
    std::set<std::pair<Team, Team>> seen;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        RandUtil::SetSeed(seed);
        // Set back to 1 on every pass, because 0 would mean a first opening day, which is bound to
        // the role's own game.
        role_->OpeningDayCount = 1;
        Seasons().SeasonStart(role_->today, ConfMatchEnum::MiPB, MatchStage::REGULAR);
        auto [away, home] = role_->OpeningDayMatchup;
        seen.emplace(away, home);
        bool own = away == Team::NYY || home == Team::NYY;
        EXPECT_GE(role_->OpeningDayCount, 1);
        // The count may rise, from 1 to 2, only when the role's own game was picked; with another
        // game it has to stay at exactly 1. The two bounds together state this.
        EXPECT_LE(role_->OpeningDayCount, own ? 2 : 1) << seed;
    }
    // Comparing the whole set checks both directions: "3:4" and "1:2" must each turn up in the
    // forty seeds, and "5:6", AZ at PHI, must not. The seeds are fixed, so the outcome doesn't
    // vary from run to run.
    EXPECT_EQ(seen, (std::set<std::pair<Team, Team>>{{Team::LAD, Team::ATL}, {Team::NYY, Team::BAL}}));
}

TEST_F(SeasonManagerTest, APlayoffStartCreatesAndStartsOnlyThePlayoff) {
    Seasons().SeasonStart(role_->today, ConfMatchEnum::MiPB, MatchStage::REGULAR);
    auto regular = role_->matchData().GetMatchList(ConfMatchEnum::MiPB);
    Seasons().SeasonStart(role_->today, ConfMatchEnum::MiPB, MatchStage::PLAYOFF);
    auto seasons = role_->matchData().GetMatchList(ConfMatchEnum::MiPB);
    // The playoff joins the regular seasons at the end of the list, which is why the tests fetch
    // it with back().
    ASSERT_EQ(seasons.size(), regular.size() + 1);
    EXPECT_EQ(seasons.back()->Stage, 2);
    EXPECT_TRUE(seasons.back()->IsPlaying());
    // The one entry comes from the regular start; the playoff start must not report the league as
    // entered again.
    EXPECT_EQ(honours_->entered.size(), 1u);
    EXPECT_TRUE(results_->GetAllEvents().empty());
}

TEST_F(SeasonManagerTest, AnMiPBRegularEndAddsTwoMoreClubsOfTheDivisionAndReportsTheHalfFirst) {
    Seasons().SeasonStart(role_->today, ConfMatchEnum::MiPB, MatchStage::REGULAR);
    // BAL already holds a place from earlier, so it must not be added twice nor count as one of
    // the two new clubs.
    role_->AddHalfRegularTopTeam(Team::BAL);
    // After BAL the best in the west are LAD with 9 wins and NYY with 5, and these two are added
    // in that order. ATL with 3 stays out.
    Played(*Season(West), {{Team::NYY, 5}, {Team::BAL, 9}, {Team::LAD, 9}, {Team::ATL, 3}});
    // OAS has the most wins of all but plays in the east: it must lead the full ranking below and
    // yet be absent from the west's half-season list.
    Played(*Season(East), {{Team::OAS, 12}});

    Seasons().SeasonEnd(Season(West), ConfMatchEnum::MiPB, MatchStage::REGULAR, West, role_->today);

    EXPECT_EQ(Season(West)->state, MatchScheduleState::END);
    EXPECT_EQ(role_->GetHalfRegularTopTeams(), (std::vector<Team>{Team::BAL, Team::LAD, Team::NYY}));
    EXPECT_EQ(clubs_->calls, std::vector<std::string>{"regular"});
    auto ends = RegularEnds();
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_TRUE(ends[0]->IsHalfEnd);
    EXPECT_FALSE(ends[1]->IsHalfEnd);
    std::vector<Team> order;
    for (const TeamRankData& row : ends[1]->teamRankList)
        order.push_back(row.TeamCode);
    // Most wins first; equal wins keep the standings order.
    EXPECT_EQ(order, (std::vector<Team>{Team::OAS, Team::BAL, Team::LAD, Team::NYY, Team::ATL}));
    EXPECT_EQ(results_->GetEvents(ConfEventTypeEnum::SeasonPersonSummary)->size(), 1u);
    EXPECT_TRUE(Seasons().HasHalfRegularEnd(ConfMatchEnum::MiPB, role_->today));
    EXPECT_FALSE(Seasons().HasHalfRegularEnd(ConfMatchEnum::MPB, role_->today));

    // The other division's end adds its own half-end result only, and keeps the first date.
    Seasons().SeasonEnd(Season(East), ConfMatchEnum::MiPB, MatchStage::REGULAR, East, role_->today.AddDays(1));
    EXPECT_EQ(RegularEnds().size(), 3u);
    // Still one call: the clubs' check ran at the first division's end and isn't repeated for the
    // second.
    EXPECT_EQ(clubs_->calls.size(), 1u);
    EXPECT_TRUE(Seasons().HasHalfRegularEnd(ConfMatchEnum::MiPB, role_->today));
}

TEST_F(SeasonManagerTest, EachPlayoffEndWithTheSameClubRaisesItsStayCount) {
    // The role stays at NYY through both passes, so the stay count goes from 1 to 2.
    for (int season = 1; season <= 2; ++season) {
        Seasons().SeasonStart(role_->today, ConfMatchEnum::MiPB, MatchStage::REGULAR);
        Seasons().SeasonStart(role_->today, ConfMatchEnum::MiPB, MatchStage::PLAYOFF);
        // A known pair is set so that the reset to NONE checked below can be put down to the
        // season's end.
        role_->SetOpeningDayMatchup(Team::NYY, Team::BAL);
        auto playoff = role_->matchData().GetMatchList(ConfMatchEnum::MiPB).back();
        // Forgets the saves made by the starts, so the one found below was written by SeasonEnd.
        ClearSaves();
        Seasons().SeasonEnd(playoff, ConfMatchEnum::MiPB, MatchStage::PLAYOFF, 0, role_->today);
        EXPECT_EQ(playoff->state, MatchScheduleState::END);
        EXPECT_EQ(role_->GetClubKeepStayCount(EnumValue(Team::NYY)), season);
        ASSERT_FALSE(achievements_->calls.empty());
        auto last = achievements_->calls.back();
        // The achievement receives the stay count itself as its delta, 1 and then 2, with saveMax
        // set.
        EXPECT_EQ(std::tuple(last.trigger, last.delta, last.saveMax),
                  std::tuple(EnumValue(ConfAchvTriggerEnum::KEEP_CLUB_SEASON), season, true));
        EXPECT_EQ(role_->OpeningDayMatchup, (Data::RoleData::TeamPair{Team::NONE, Team::NONE}));
        EXPECT_TRUE(Saved(Data::SaveFiles::Career(7)));
    }
    EXPECT_EQ(clubs_->calls, (std::vector<std::string>{"playoff", "playoff"}));
}

TEST_F(SeasonManagerTest, AFinishedFinalGrantsTheChampionsTitleOnlyToTheRolesClub) {
    for (auto [champion, granted] : {std::pair{Team::BAL, false}, {Team::NYY, true}}) {
        honours_->champions.clear();
        Seasons().SeasonStart(role_->today, ConfMatchEnum::MiPB, MatchStage::REGULAR);
        Seasons().SeasonStart(role_->today, ConfMatchEnum::MiPB, MatchStage::PLAYOFF);
        // finalChampion belongs to PlayoffMatch, so the base pointer from the list has to be cast
        // before the champion can be set.
        auto playoff = std::dynamic_pointer_cast<PlayoffMatch>(role_->matchData().GetMatchList(ConfMatchEnum::MiPB).back());
        ASSERT_TRUE(playoff);
        // NYY has more wins than BAL in both passes, so the title has to follow finalChampion and
        // not the win count.
        Played(*playoff, {{Team::NYY, 3}, {Team::BAL, 2}});
        playoff->finalChampion = champion;
        Seasons().SeasonEnd(playoff, ConfMatchEnum::MiPB, MatchStage::PLAYOFF, 0, role_->today);
        EXPECT_EQ(playoff->state, MatchScheduleState::END);
        // The empty branch spells out its element type because both sides of the conditional must
        // be the same vector type.
        EXPECT_EQ(honours_->champions, granted ? std::vector{ConfMatchEnum::MiPB} : std::vector<ConfMatchEnum>{})
            << EnumToString(champion);
    }
}

// However many games the role won, the season's wins honour is granted once, at its close, and
// only for a winning record. The cases add to the same season's figures: 0-0, 12-12, 13-12.
TEST_F(SeasonManagerTest, TheSeasonsWinsHonourIsGrantedOnceAtTheCloseToAWinningRecord) {
    // wins and losses are amounts to add, not totals; granted is the number of honours expected
    // from that pass alone.
    struct Case {
        int wins, losses, granted;
    };
    for (auto [wins, losses, granted] : {Case{0, 0, 0}, Case{12, 12, 0}, Case{1, 0, 1}}) {
        // Cleared for each pass, while the summary's figures carry on: the third case adds one win
        // to 12-12 and reaches 13-12.
        honours_->seasonWins = 0;
        summary_->AddSeasonStatData(ConfRoleStatEnum::P_W, wins);
        summary_->AddSeasonStatData(ConfRoleStatEnum::P_L, losses);
        Seasons().SeasonStart(role_->today, ConfMatchEnum::MiPB, MatchStage::REGULAR);
        Seasons().SeasonStart(role_->today, ConfMatchEnum::MiPB, MatchStage::PLAYOFF);
        auto playoff = role_->matchData().GetMatchList(ConfMatchEnum::MiPB).back();
        Seasons().SeasonEnd(playoff, ConfMatchEnum::MiPB, MatchStage::PLAYOFF, 0, role_->today);
        EXPECT_EQ(honours_->seasonWins, granted) << wins << " wins";
    }
}

TEST_F(SeasonManagerTest, APlayoffThatEndedAwayFromTheMatchDayGetsItsEndOnTheNextDayOnce) {
    Seasons().SeasonStart(role_->today, ConfMatchEnum::MiPB, MatchStage::REGULAR);
    Seasons().SeasonStart(role_->today, ConfMatchEnum::MiPB, MatchStage::PLAYOFF);
    auto playoff = role_->matchData().GetMatchList(ConfMatchEnum::MiPB).back();
    playoff->_schedules.push_back(std::make_shared<MatchSchedule>());  // the final, still open
    Played(*Season(West), {});  // a regular season whose games are all played is not a playoff
    // Neither match may close here: the playoff has an open game, and the west season, though
    // played out, is a regular one.
    Seasons().EndFinishedPlayoffs(role_->today);
    EXPECT_TRUE(playoff->IsPlaying());
    EXPECT_TRUE(Season(West)->IsPlaying());

    Played(*playoff, {});
    Seasons().EndFinishedPlayoffs(role_->today);
    // By now the playoff's state is END, so this second call must pass over it. A repeat would
    // show as a second "playoff" call and a stay count of 2.
    Seasons().EndFinishedPlayoffs(role_->today.AddDays(1));
    EXPECT_EQ(playoff->state, MatchScheduleState::END);
    EXPECT_EQ(clubs_->calls, std::vector<std::string>{"playoff"});
    EXPECT_EQ(role_->GetClubKeepStayCount(EnumValue(Team::NYY)), 1);
}

TEST_F(SeasonManagerTest, ClbPromotesTheFourBestOfEachSeasonAndOtherLeaguesNone) {
    summary_->leagueLevel = ConfMatchEnum::CLB;
    // Taken by reference, so that the seasons pushed below land in the role's own data.
    auto& clb = role_->matchData().seasons[ConfMatchEnum::CLB];
    for (int division : {West, East}) {
        // The fixture's division rows belong to MiPB, so the CLB seasons are built one at a time
        // here.
        auto season = Data::MatchData::BuildMatch(ConfMatchEnum::CLB, 1, division);
        const Team* clubs = division == West ? WestClubs : EastClubs;
        // Sorted by wins, the west reads AZ 6, BAL 4, LAD 4, ATL 2, with NYY on 1 and PHI on 0
        // left out. The tie at 4 keeps the clubs' order. The east gets the same numbers, so its
        // four sit at the same positions.
        Played(*season, {{clubs[0], 1}, {clubs[1], 4}, {clubs[2], 4}, {clubs[3], 2}, {clubs[4], 6}, {clubs[5], 0}});
        clb.push_back(season);
    }
    std::vector<Team> promoted;
    for (const TeamRankData& row : Seasons().GetRegularPromoteTeams(ConfMatchEnum::CLB))
        promoted.push_back(row.TeamCode);
    // The result is grouped by season, west before east, and not merged by wins: CLE with 6 comes
    // after ATL with 2.
    EXPECT_EQ(promoted, (std::vector<Team>{Team::AZ, Team::BAL, Team::LAD, Team::ATL, Team::CLE, Team::BOS, Team::HOU,
                                           Team::SD}));
    EXPECT_TRUE(Seasons().GetRegularPromoteTeams(ConfMatchEnum::MiPB).empty());
    EXPECT_EQ(Seasons().GetMatchByDivision(ConfMatchEnum::CLB, static_cast<ConfDivisionEnum>(3)), nullptr);
}

// Promotion into MiPB: the entry year, the club record and the first salary of the rank-10 row.
class PromotionTest : public SeasonManagerTest {
protected:
    // The base SetUp puts the role in MiPB, so it has to run first; the role is then moved down to
    // CLB to have a league to rise from.
    void SetUp() override {
        SeasonManagerTest::SetUp();
        summary_->leagueLevel = summary_->matchId = ConfMatchEnum::CLB;
        role_->SetPotentialClub(ConfMatchEnum::MiPB, Team::BAL);
        role_->CurrentContract->State = Data::ContractState::RUNNING;
        role_->CurrentContract->weeklySalary = 300;
        // Rank 10 lies in 6 to 12, which gives 2500. It also lies in the MPB row's 1 to 30, so a
        // lookup that ignored the league could find 9000.
        UseConfigRows<ConfContract>({Contract(1, ConfMatchEnum::MiPB, 900, RangeInt(1, 5)),
                                     Contract(2, ConfMatchEnum::MiPB, 2500, RangeInt(6, 12)),
                                     Contract(3, ConfMatchEnum::MPB, 9000, RangeInt(1, 30))});
    }
    static ConfContract Contract(int id, ConfMatchEnum league, int salary, RangeInt ranks) {
        ConfContract row;
        row.Id = id, row.MatchId = EnumValue(league), row.BaseSalary = salary, row.Ranks = ranks;
        return row;
    }
};

TEST_F(PromotionTest, APromotionMovesTheRoleKeepsTheFirstEntryYearAndPaysTheRankTenSalary) {
    // Marks the NYY record with a target, so that the 0 expected later proves the promotion
    // replaced the record.
    role_->GetClubData(EnumValue(Team::NYY))->NewTarget(4);
    RoleDataUtil::PromoteToNextLeague(ConfMatchEnum::MiPB, EnumValue(Team::BAL));
    // 400 days is more than any year, so the second promotion falls in a later calendar year, and
    // an entry year that was overwritten would no longer be 2030.
    role_->today = role_->today.AddDays(400);
    RoleDataUtil::PromoteToNextLeague(ConfMatchEnum::MiPB, EnumValue(Team::NYY));

    EXPECT_EQ(role_->GetEnterLeagueYear(ConfMatchEnum::MiPB), 2030);
    EXPECT_EQ(std::tuple(summary_->leagueLevel, summary_->matchId, summary_->clubId),
              std::tuple(ConfMatchEnum::MiPB, ConfMatchEnum::MiPB, EnumValue(Team::NYY)));
    // Unlike the league's entry year, the club's entry date follows the latest promotion.
    EXPECT_EQ(summary_->enterClubDate, role_->today);
    EXPECT_EQ(role_->potentialLeague, ConfMatchEnum{});
    EXPECT_EQ(role_->GetClubData(EnumValue(Team::NYY))->TargetId, 0);  // a fresh record
    EXPECT_EQ(std::tuple(role_->CurrentContract->ClubId, role_->CurrentContract->weeklySalary),
              std::tuple(EnumValue(Team::NYY), 2500));
    EXPECT_TRUE(Saved(Data::SaveFiles::Career(7)));
    EXPECT_TRUE(Saved(Data::SaveFiles::Summary(7)));
}

TEST_F(PromotionTest, ALeagueWithoutAContractRowStillPromotesAndNamesTheTable) {
    // Leaves the table with a row of another league only, so the search for a MiPB salary finds
    // nothing.
    UseConfigRows<ConfContract>({Contract(3, ConfMatchEnum::MPB, 9000, RangeInt(1, 30))});
    RoleDataUtil::PromoteToNextLeague(ConfMatchEnum::MiPB, EnumValue(Team::BAL));
    std::string logged;
    for (const auto& line : Platform::EngineLog::RecentLines())
        logged += line;
    EXPECT_NE(logged.find(fmt::format("ConfContract has no row of league {}", EnumValue(ConfMatchEnum::MiPB))),
              std::string::npos)
        << logged;
    EXPECT_EQ(summary_->clubId, EnumValue(Team::BAL));
    // With no row to read a salary from, the contract keeps the 300 set up by the fixture.
    EXPECT_EQ(role_->CurrentContract->weeklySalary, 300);
    EXPECT_TRUE(Saved(Data::SaveFiles::Career(7)));
}

}  // namespace
}  // namespace Pellagon

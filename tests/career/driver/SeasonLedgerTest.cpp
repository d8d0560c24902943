/*
 * Feeds hand-built event results to a season ledger and checks what it still misses, which season
 * a date falls in and which national team it keeps. The helpers build the results, so a league
 * case needs only a year, a league, an age and an entry year. The national tests also put a role
 * into the process-wide data manager, because the team the ledger keeps depends on that role's
 * state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SeasonLedger.h"
#include "career/results/RegularMatchEndResult.h"
#include "state/DataManager.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"

namespace Pellagon::CareerRun {
namespace {

// A configured event's result, as the timeline makes it.
std::shared_ptr<EventResult> FromEvent(ConfEventTypeEnum type, ConfMatchEnum match, int stage) {
    auto event = std::make_shared<ConfEvent>();
    event->EventTypeId = EnumValue(type);
    event->MatchId = EnumValue(match);
    event->Stage = stage;
    auto result = std::make_shared<EventResult>(type);
    result->ConfEvent = event;
    return result;
}

// Everything a season of any league shows.
void PlayCommonSeason(SeasonLedger& ledger) {
    // The stage tells the two league starts apart: stage 1 gives LeagueStart and stage 2 further
    // down gives PlayoffStart, which would otherwise stay missing in every case.
    ledger.Note(*FromEvent(ConfEventTypeEnum::LeagueStart, ledger.League(), 1));
    // The date is the same for cases from 2030 to 2039, so the ledger has to accept this landmark
    // without matching its year.
    ledger.Note(RegularMatchEndResult(ledger.League(), Date(2031, 7, 20), {}, false));
    ledger.Note(*FromEvent(ConfEventTypeEnum::LeagueStart, ledger.League(), 2));
    ledger.Note(EventResult(ConfEventTypeEnum::SeasonTeamSummary));
    ledger.Note(EventResult(ConfEventTypeEnum::SeasonPersonSummary));
    ledger.Note(*FromEvent(ConfEventTypeEnum::AwardLeagueMVP, ledger.League(), 1));
}

TEST(SeasonLedgerTest, EachLeagueHoldsItsOwnLandmarks) {
    struct Case {
        ConfMatchEnum league;
        int year, age, entryYear;
        std::vector<Milestone> missing;
    };
    // No tournament start is noted in these seasons, so NationalStart is missing wherever it is
    // expected: in 2036 at 26 and 2038 at 28, but not in 2033 or 2039.
    const std::vector<Case> cases = {
        {ConfMatchEnum::CLB, 2030, 18, 2030, {Milestone::DraftDay}},
        {ConfMatchEnum::CLB, 2030, 20, 2030, {Milestone::DraftDay}},  // the first CLB year has no invitation
        {ConfMatchEnum::CLB, 2032, 19, 2030, {Milestone::DraftDay}},  // nor a role under 20
        {ConfMatchEnum::CLB, 2032, 20, 2030, {Milestone::DraftInvite, Milestone::DraftDay}},
        {ConfMatchEnum::MiPB, 2033, 21, 2033, {Milestone::HalfEnd}},
        {ConfMatchEnum::MPB, 2033, 23, 2033, {Milestone::AllStar, Milestone::HallOfFame}},
        {ConfMatchEnum::MPB, 2036, 26, 2033, {Milestone::AllStar, Milestone::HallOfFame, Milestone::NationalStart}},
        {ConfMatchEnum::MPB, 2038, 28, 2033, {Milestone::AllStar, Milestone::HallOfFame, Milestone::NationalStart}},
        {ConfMatchEnum::MPB, 2039, 29, 2033, {Milestone::AllStar, Milestone::HallOfFame}},
    };
    for (const Case& c : cases) {
        SeasonLedger ledger(c.year, c.league, c.age, c.entryYear);
        PlayCommonSeason(ledger);
        // The comparison is of vectors, so the order in which the ledger lists its missing
        // landmarks counts too.
        EXPECT_EQ(ledger.Missing(), c.missing) << EnumToString(c.league) << " " << c.year << " age " << c.age;
    }
}

TEST(SeasonLedgerTest, AnEmptySeasonMissesTheCommonLandmarksAndAHalfEndIsNoRegularEnd) {
    SeasonLedger ledger(2031, ConfMatchEnum::MiPB, 20, 2031);
    // The last argument makes this a half end. HalfEnd therefore drops out of the list below,
    // while RegularEnd stays in it.
    ledger.Note(RegularMatchEndResult(ConfMatchEnum::MiPB, Date(2031, 6, 1), {}, true));
    EXPECT_EQ(ledger.Missing(), (std::vector<Milestone>{Milestone::LeagueStart, Milestone::RegularEnd,
                                                        Milestone::PlayoffStart, Milestone::SeasonSummary,
                                                        Milestone::PersonSummary, Milestone::MvpBallot}));
}

TEST(SeasonLedgerTest, ASeasonRunsFromMarchToTheEndOfFebruary) {
    EXPECT_EQ(SeasonLedger::SeasonYearOf(Date(2031, 3, 1)), 2031);
    EXPECT_EQ(SeasonLedger::SeasonYearOf(Date(2031, 12, 31)), 2031);
    // 2032 is a leap year, so 29 February is the last day of the 2031 season.
    EXPECT_EQ(SeasonLedger::SeasonYearOf(Date(2032, 2, 29)), 2031);
}

// A loaded role on the day a tournament starts. The careers' tests start from a fresh record
// store of their own, so this one is dropped after the test.
class NationalSeasonTest : public ::testing::Test {
protected:
    void SetUp() override { Data::DataManager::Instance().AddRoleData(std::make_shared<Data::RoleMiniData>(), role_); }
    void TearDown() override { Data::DataManager::Destroy(); }

    ConfTeamEnum TeamNoted(ConfMatchEnum tournament) const {
        // A new ledger for each call keeps an earlier tournament out of the answer. The calendar
        // year serves as the season year only because the tests use November; a day in January or
        // February belongs to the season before.
        SeasonLedger ledger(role_->today.Year(), ConfMatchEnum::MPB, 27, 2031);
        ledger.Note(*FromEvent(ConfEventTypeEnum::NationalMatchStart, tournament, 1));
        EXPECT_EQ(ledger.National(), tournament);
        return ledger.NationalTeam();
    }

    std::shared_ptr<Data::RoleData> role_ = std::make_shared<Data::RoleData>();
};

TEST_F(NationalSeasonTest, TheSeasonKeepsTheTeamTheRolePlayedItsTournamentForAndNoneWithoutIt) {
    role_->today = Date(2032, 11, 5);
    role_->SetJoinNationalMatch(ConfTeamEnum::Z_ASIA, Date(2032, 11, 2));
    EXPECT_EQ(TeamNoted(ConfMatchEnum::CBC), ConfTeamEnum::Z_ASIA);

    // The team stays on the record after the tournament; two years on, without a call-up, the
    // role is no member.
    role_->ClearNationalDataWhenEnd(ConfMatchEnum::CBC);
    role_->today = Date(2034, 11, 5);
    EXPECT_EQ(TeamNoted(ConfMatchEnum::WBC), ConfTeamEnum::NONE);
}

}  // namespace
}  // namespace Pellagon::CareerRun

/*
 * Builds result and property objects directly, without a processor, and checks what they take from
 * their event, their type row and the role. A result made from a configured event gets its
 * competition and stage from the event and its pausing from the type row, while one made by code
 * starts quiet until its content is set. Several results hold no copy of role data but read it
 * when asked, so tests change the role after construction and expect the new values.
 */
#include <gtest/gtest.h>

#include "career/results/AllStarResult.h"
#include "career/results/CoachEvalResult.h"
#include "career/results/DraftResult.h"
#include "career/results/EventProperties.h"
#include "career/results/HOFResult.h"
#include "career/results/HomeRunResult.h"
#include "career/results/HonorResult.h"
#include "career/results/LeagueClubTargetResult.h"
#include "career/results/LeagueMVPResult.h"
#include "career/results/LeagueStartResult.h"
#include "career/results/MPBInviteResult.h"
#include "career/results/NationalInviteResult.h"
#include "career/results/NationalMatchStartResult.h"
#include "career/results/OpeningDayResult.h"
#include "career/results/PlayoffReadyResult.h"
#include "career/RandEvtMessage.h"
#include "career/results/RandomEventResult.h"
#include "career/results/RegularMatchEndResult.h"
#include "career/results/SeasonPersonResult.h"
#include "competitions/SeasonSummaryResult.h"
#include "foundation/config/records/ConfEventType.h"
#include "foundation/config/records/ConfPlayer.h"
#include "state/DayEventResults.h"
#include "state/SaveFiles.h"
#include "state/SkillTrainCompleteResult.h"
#include "state/rules/RulesFixture.h"

namespace Pellagon {
namespace {

using Testing::UseConfigRows;

// Runs on the loaded role with a small set of type rows, some pausing and some not. AllStarBattle
// has no row among them, and the test for a missing type row depends on that.
class EventResultsTest : public Testing::RoleRulesTest {
protected:
    void SetUp() override {
        RoleRulesTest::SetUp();
        std::vector<ConfEventType> types;
        // Pairs of type and Pause value. A pausing and a quiet kind are both needed, so that
        // neither answer can pass as a fixed default.
        for (auto [type, pause] : {std::pair{ConfEventTypeEnum::LeagueStart, 1}, {ConfEventTypeEnum::DraftInvite, 0},
                                   {ConfEventTypeEnum::MPBInvite, 1}, {ConfEventTypeEnum::AwardLeagueMVP, 0},
                                   {ConfEventTypeEnum::LeaguePlayoffReady, 0}, {ConfEventTypeEnum::OpeningDay, 1},
                                   {ConfEventTypeEnum::NationalInvite, 1}, {ConfEventTypeEnum::CoachEval, 0}}) {
            ConfEventType row;
            row.Id = EnumValue(type);
            row.Pause = pause;
            types.push_back(row);
        }
        UseConfigRows<ConfEventType>(types);
    }
    // The id is 500 plus the last two digits of the type, so type 2008 becomes event 508. The
    // stage defaults to 2.
    static ConfRow<ConfEvent> Event(ConfEventTypeEnum type, ConfMatchEnum match = ConfMatchEnum::MPB, int stage = 2) {
        auto event = std::make_shared<ConfEvent>();
        event->Id = 500 + EnumValue(type) % 100;
        event->EventTypeId = EnumValue(type);
        event->MatchId = EnumValue(match);
        event->Stage = stage;
        return event;
    }
    // Uses a new results object for each call, so a pause raised by an earlier result cannot leak
    // into the answer. The flag read is the round's, after SafeAdd has taken the result into
    // account.
    static bool PausesTheRound(std::shared_ptr<EventResult> result) {
        Data::DayEventResults results;
        results.SafeAdd(std::move(result));
        return results.Pause;
    }
};

TEST_F(EventResultsTest, AConfiguredEventsTypeDecidesWhetherItsResultPausesTheRound) {
    // LeagueStart and MPBInvite have Pause 1 in SetUp, the other two 0; the result classes add
    // nothing of their own to that choice.
    EXPECT_TRUE(PausesTheRound(std::make_shared<LeagueStartResult>(Event(ConfEventTypeEnum::LeagueStart))));
    EXPECT_FALSE(PausesTheRound(std::make_shared<DraftResult>(Event(ConfEventTypeEnum::DraftInvite))));
    EXPECT_TRUE(PausesTheRound(std::make_shared<MPBInviteResult>(Event(ConfEventTypeEnum::MPBInvite))));
    EXPECT_FALSE(PausesTheRound(std::make_shared<LeagueMVPResult>(Event(ConfEventTypeEnum::AwardLeagueMVP))));
}

TEST_F(EventResultsTest, AnEventWithoutATypeRowOrNoEventAtAllIsAnErrorNamingIt) {
    try {
        // The constructor itself must throw, before a half-filled result could reach the round.
        AllStarResult result(Event(ConfEventTypeEnum::AllStarBattle));
        FAIL();
    } catch (const std::runtime_error& error) {
        std::string message = error.what();
        // The message has to name the table, the event and the type, so that whoever maintains the
        // tables can find the absent row.
        for (std::string_view part : {"ConfEventType", "event 508", "type 2008"})
            EXPECT_NE(message.find(part), std::string::npos) << message;
    }
    // A null event is a caller's error and has its own exception type. std::invalid_argument is
    // not a std::runtime_error, so a handler for the absent row does not catch it.
    EXPECT_THROW(HOFResult(nullptr), std::invalid_argument);
}

TEST_F(EventResultsTest, ResultsAndPropertiesTakeTheirCompetitionAndStageFromTheEvent) {
    auto event = Event(ConfEventTypeEnum::LeagueStart, ConfMatchEnum::MiPB, 1);
    LeagueStartResult start(event);
    // Comparing the event as a pointer shows that the result shares the configured row and does
    // not hold a copy.
    EXPECT_EQ(std::make_tuple(start.MatchId, start.Stage, start.ConfEvent), std::make_tuple(ConfMatchEnum::MiPB, 1, event));
    MPBInviteResult invite(Event(ConfEventTypeEnum::MPBInvite, ConfMatchEnum::MPB, 1));
    EXPECT_EQ(std::make_tuple(invite.MatchId, invite.Stage), std::make_tuple(ConfMatchEnum::MPB, 1));
    PlayoffReadyResult ready(Event(ConfEventTypeEnum::LeaguePlayoffReady, ConfMatchEnum::CLB, 2));
    EXPECT_EQ(std::make_tuple(ready.MatchId(), ready.Stage()), std::make_tuple(ConfMatchEnum::CLB, 2));
    EXPECT_EQ(NationalInviteResult(Event(ConfEventTypeEnum::NationalInvite, ConfMatchEnum::WBC)).MatchId(),
              ConfMatchEnum::WBC);

    // Properties describe an event before it is run. No42Day has no type row in SetUp, so building
    // them must not depend on one.
    GameLogic::No42DayProperties no42(Event(ConfEventTypeEnum::No42Day, ConfMatchEnum::CLB, 1));
    EXPECT_EQ(std::make_tuple(no42.MatchId, no42.Stage), std::make_tuple(ConfMatchEnum::CLB, 1));
    RetireProperties retire(event);
    EXPECT_EQ(retire.ConfEvent, event);
}

// The kind is taken from the event's type. The player list stays empty until something fills it,
// which construction does not do.
TEST_F(EventResultsTest, ADraftResultIsOfItsEventsKind) {
    DraftResult draft(Event(ConfEventTypeEnum::DraftInvite));
    EXPECT_EQ(draft.DraftType(), ConfEventTypeEnum::DraftInvite);
    EXPECT_TRUE(draft.DraftPlayers().empty());
}

TEST_F(EventResultsTest, TheOpeningDayMatchupIsReadWhenAskedForAndAbsentWhileNoneIsStored) {
    // Made before any matchup is stored: the same object answers with nothing now and with the
    // teams once the role has them, so the result keeps no snapshot. Both seeds are 0 in the
    // answer.
    OpeningDayResult result(Event(ConfEventTypeEnum::OpeningDay));
    EXPECT_FALSE(result.OpeningDayTeamVs());
    role_->SetOpeningDayMatchup(ConfTeamEnum::NYY, ConfTeamEnum::LAD);
    auto vs = result.OpeningDayTeamVs();
    ASSERT_TRUE(vs);
    EXPECT_EQ(std::make_tuple(vs->AwayTeam, vs->HomeTeam, vs->AwaySeed, vs->HomeSeed),
              std::make_tuple(ConfTeamEnum::NYY, ConfTeamEnum::LAD, 0, 0));
}

TEST_F(EventResultsTest, ResultsMadeByCodePauseOnlyOnceTheirKindSaysSo) {
    auto random = std::make_shared<RandomEventResult>();
    EXPECT_FALSE(random->Pause);
    // Without an event row to consult, the setter is what raises Pause. Adding the result before
    // setting its content would leave the round running.
    random->SetRandomEvent(std::make_shared<RandEvtMessage>());
    EXPECT_TRUE(PausesTheRound(random));
    auto summary = std::make_shared<SeasonSummaryResult>();
    EXPECT_FALSE(summary->Pause);
    summary->SetChampionAndKings(std::make_shared<TeamData>(EnumValue(ConfTeamEnum::NYY)), {});
    EXPECT_TRUE(PausesTheRound(summary));
    // The element types differ, so the list type is spelled out to convert each pointer to the
    // base class; a plain braced list could not be deduced. Each result is added to its own round
    // and must leave it running.
    for (std::shared_ptr<EventResult> quiet :
         std::initializer_list<std::shared_ptr<EventResult>>{
             std::make_shared<HonorResult>(ConfHonorEnum{}), std::make_shared<LeagueClubTargetResult>(),
             std::make_shared<RegularMatchEndResult>(ConfMatchEnum::CLB, Date(2030, 9, 1), std::vector<TeamRankData>{}, true),
             std::make_shared<SkillTrainCompleteResult>(3, 100, 1, 2), std::make_shared<SeasonPersonResult>()})
        EXPECT_FALSE(PausesTheRound(quiet)) << EnumToString(quiet->EventType);
    EXPECT_EQ(LeagueClubTargetResult().EventType, ConfEventTypeEnum::ClubTargetStart);
}

TEST_F(EventResultsTest, TheRolesSeasonSummaryReadsItsRecordsWhenAskedFor) {
    SeasonPersonResult result;
    // This fixture has no teardown for the ability manager, so the test puts the double in itself
    // and takes it out at its end.
    GameLogic::Substitute<IAbilityManager>(abilities_.Get());
    abilities_->avgLevel = 40;
    // The first team is the away side: NYY with 6 against LAD at home with 2, as the tuple below
    // reads them back.
    role_->PeakMatchData->SetMatchData(Date(2030, 5, 4), ConfTeamEnum::NYY, ConfTeamEnum::LAD, 6, 2);
    role_->PeakMatchData->SetMyPeakBatterData(3, 0.75f, 4, 1.2f);
    EXPECT_EQ(result.NowAvgAblityLevel(), 40);
    EXPECT_EQ(result.PeakDate(), Date(2030, 5, 4));
    auto vs = result.PeakTeamVs();
    EXPECT_EQ(std::make_tuple(vs.AwayTeam, vs.HomeTeam, vs.AwayScore, vs.HomeScore),
              std::make_tuple(ConfTeamEnum::NYY, ConfTeamEnum::LAD, 6, 2));
    EXPECT_EQ(result.PeakBatterData().RBI, 4);
    // Only batting data was stored, so the pitching record still holds -1, which sets it apart
    // from a real count of 0 earned runs.
    EXPECT_EQ(result.PeakPitcherData().ER, -1);
    GameLogic::Substitute<IAbilityManager>(nullptr);
}

TEST_F(EventResultsTest, AChangeOfCoachStartsTheCountAfreshAndSavesTheCareerFile) {
    role_->coachNoPlayOffYears = 3;
    CoachEvalResult result(Event(ConfEventTypeEnum::CoachEval));
    // The two arguments are the old and the new id. The call does more than record them: it also
    // sets the role's count from 3 back to 0 and writes the career file of role 7.
    result.ChangeCoach(4, 9);
    EXPECT_EQ(std::make_tuple(result.OldCoachId, result.NewCoachId, role_->coachNoPlayOffYears),
              std::make_tuple(4, 9, 0));
    EXPECT_TRUE(std::filesystem::exists(RecordUtil::MakeFileDirPath(StateTexts::RecordDir, Data::SaveFiles::Career(7))));
}

TEST_F(EventResultsTest, ADerbyEntrantIsTheRoleOrAConfiguredPlayer) {
    summary_->SetName("Ada Role");
    ConfPlayer player;
    player.Id = 12;
    player.Name = "Cole Slugger";
    player.TeamCode = "BOS";
    UseConfigRows<ConfPlayer>({player});
    // Id 7 is the loaded role, so its name and club come from the role's summary. Id 12 is looked
    // up among the configured players, where the text BOS becomes the team enumerator. MaxRound is
    // 1 for the new entrant, whatever the 8 passed here.
    HomeRunPlayer role(7, 1), other(12, 8);
    EXPECT_TRUE(role.IsUser());
    EXPECT_EQ(std::make_tuple(role.PlayerName(), role.TeamCode()), std::make_tuple(std::string("Ada Role"), ConfTeamEnum::NYY));
    EXPECT_FALSE(other.IsUser());
    EXPECT_EQ(std::make_tuple(other.PlayerName(), other.TeamCode(), other.MaxRound),
              std::make_tuple(std::string("Cole Slugger"), ConfTeamEnum::BOS, 1));
}

}  // namespace
}  // namespace Pellagon

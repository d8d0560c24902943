/*
 * Drives hand-built season events through the event factory and checks which results reach the
 * round and which manager steps get called. Each test puts the loaded role in a competition and on
 * a date. It then either runs the event with TrigEvent and reads the shared DayEventResults, or
 * asks the processor's trigger condition through Applies. The fixture swaps recording doubles into
 * GameLogic's global slots and takes them out again afterwards, because those slots outlive a
 * single test. The last test uses none of this and walks the shipped timeline tables instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "career/GameLogic.h"
#include "career/events/EventFactory.h"
#include "career/results/AllStarResult.h"
#include "career/results/CoachEvalResult.h"
#include "career/results/DraftResult.h"
#include "career/results/HOFResult.h"
#include "career/results/HomeRunResult.h"
#include "career/results/LeagueStartResult.h"
#include "fakes/ManagerFakes.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfEventType.h"
#include "foundation/config/records/ConfHofNpc.h"
#include "foundation/config/records/ConfTimeline.h"
#include "state/DayEventResults.h"
#include "state/RoleDataExtensions.h"
#include "state/SaveFiles.h"
#include "state/rules/RulesFixture.h"

namespace Pellagon {
namespace {

using Testing::UseConfigRows;
using enum ConfEventTypeEnum;

// Season starts, with their stage.
class RecordingSeasons : public Testing::FakeSeasonManager {
public:
    // Starts in call order; the date argument is dropped, so tests can compare the competition and
    // stage alone.
    std::vector<std::pair<ConfMatchEnum, MatchStage>> started;
    void SeasonStart(Date, ConfMatchEnum matchId, MatchStage stage) override { started.emplace_back(matchId, stage); }
};

// Season targets set, and a coach change that succeeds when a new coach is given.
class RecordingClubs : public Testing::FakeClubManager {
public:
    struct Target {
        int club, match;
        MatchStage stage;
    };
    std::vector<Target> targets;
    // Zero stands for no coach being available, which makes ChangeCoach return false.
    int newCoach = 0;
    void NewSeasonTarget(int club, int match, MatchStage stage) override { targets.push_back({club, match, stage}); }
    // Writes both ids only on success, so a refused change leaves the caller's variables as they
    // were. The old id is fixed at 5, which lets a test see that it was carried into the result.
    bool ChangeCoach(int& oldCoachId, int& newCoachId) override {
        if (newCoach == 0)
            return false;
        oldCoachId = 5;
        newCoachId = newCoach;
        return true;
    }
};

// The season events of other managers, scripted: fixed rosters, score, derby and board, each call
// noted.
class RecordingEventSteps : public EventSteps {
public:
    std::vector<std::string> calls;
    bool MakeAllStarMemberList(std::vector<int>& alList, std::vector<int>& nlList) override {
        calls.push_back("members");
        alList = {1, 2};
        nlList = {3};
        return true;
    }
    // The rosters differ on purpose from those of MakeAllStarMemberList: {1} and {3, 4} here
    // against {1, 2} and {3} there. A test can therefore tell which step filled a result.
    void MatchAllStar(std::vector<int>& alList, std::vector<int>& nlList, std::pair<int, int>& vsScore,
                      int& mvpPlayerId) override {
        calls.push_back("game");
        alList = {1};
        nlList = {3, 4};
        vsScore = {5, 2};
        mvpPlayerId = 4;
    }
    // Three rounds of 4, 2 and 1 pairings, as eight entrants would be knocked out; the pairings
    // themselves are left at their defaults.
    void MakeHomeRun(std::vector<std::vector<HomeRunVs>>& vsList) override {
        calls.push_back("derby");
        vsList = {std::vector<HomeRunVs>(4), std::vector<HomeRunVs>(2), std::vector<HomeRunVs>(1)};
    }
    // Three default players; tests look at how many arrive, not at who they are.
    std::vector<Data::DraftPlayer> MakeDraftPlayerList() override {
        calls.push_back("board");
        return std::vector<Data::DraftPlayer>(3);
    }
};

// The loaded role of RoleRulesTest in MPB on 1 June 2030, with a round's results, every event type
// pausing, and recording season and club managers.
class EventFactoryTest : public Testing::RoleRulesTest {
protected:
    // The base SetUp comes first because it provides the role and summary that Place writes to.
    // The round's results are replaced with an empty object, so counts start from zero in each
    // test.
    void SetUp() override {
        RoleRulesTest::SetUp();
        Manager().DayEventResult = std::make_shared<Data::DayEventResults>();
        std::vector<ConfEventType> types;
        // Building a result from a configured event needs a row for its type, so every enumerator
        // gets one. With Pause at 1 throughout, a round that does not pause shows that the
        // result's kind decided so, or that no such result was added.
        for (const auto& entry : EnumEntries<ConfEventTypeEnum>()) {
            ConfEventType row;
            row.Id = EnumValue(entry.value);
            row.Pause = 1;
            types.push_back(row);
        }
        UseConfigRows<ConfEventType>(types);
        Place(ConfMatchEnum::MPB);
        GameLogic::Substitute<ISeasonManager>(seasons_);
        GameLogic::Substitute<IClubManager>(clubs_);
        GameLogic::EventFactory::UseSteps(events_);
    }
    // Clears the global slots before the base teardown. Without this, a later test would still
    // reach this fixture's recording doubles.
    void TearDown() override {
        GameLogic::EventFactory::UseSteps(nullptr);
        GameLogic::Substitute<ISeasonManager>(nullptr);
        GameLogic::Substitute<IClubManager>(nullptr);
        RoleRulesTest::TearDown();
    }

    // Sets the league level and the current competition together, so the role plays in the league
    // it belongs to. It can be const because it changes the summary pointed to and not the
    // fixture.
    void Place(ConfMatchEnum league) const {
        summary_->leagueLevel = league;
        summary_->matchId = league;
    }
    // Builds the same id for the same type each time, for example 2008 gives 800 + 8 = 808. An
    // event made later in a test therefore matches a stored row of its type. Types that share
    // their last two digits also share an id, so do not store two such events as rows together.
    static ConfRow<ConfEvent> Event(ConfEventTypeEnum type, ConfMatchEnum match = ConfMatchEnum::MPB, int stage = 1) {
        auto event = std::make_shared<ConfEvent>();
        event->Id = 800 + EnumValue(type) % 100;
        event->EventTypeId = EnumValue(type);
        event->MatchId = EnumValue(match);
        event->Stage = stage;
        return event;
    }
    // Asks for the trigger condition alone, using the properties the processor makes from the
    // event. It does not go through TrigEvent, so a test can check many dates and leagues without
    // clearing results between them.
    static bool Applies(const ConfRow<ConfEvent>& event) {
        auto processor = GameLogic::EventFactory::GetEventProcessor(static_cast<ConfEventTypeEnum>(event->EventTypeId));
        return processor->IsTriggerable(*processor->CreateProperties(event));
    }
    // The round's results: their types in arrival order.
    static std::vector<ConfEventTypeEnum> Added() {
        std::vector<ConfEventTypeEnum> types;
        for (const auto& result : FastLink::Result()->GetAllEvents())
            types.push_back(result->EventType);
        return types;
    }
    // Empties the round's results but leaves the recordings in seasons_, clubs_ and events_, which
    // keep growing through a test.
    static void ClearResults() { FastLink::Result()->Reset(); }

    std::shared_ptr<RecordingSeasons> seasons_ = std::make_shared<RecordingSeasons>();
    std::shared_ptr<RecordingClubs> clubs_ = std::make_shared<RecordingClubs>();
    std::shared_ptr<RecordingEventSteps> events_ = std::make_shared<RecordingEventSteps>();
};

TEST_F(EventFactoryTest, NoEventOrATypeWithoutAProcessorThrowsNamingTheType) {
    EXPECT_THROW(GameLogic::EventFactory::TrigEvent(nullptr), std::invalid_argument);
    // Event takes an enumerator, so the raw number is written in afterwards. The cast is legal
    // because Event creates the object as non-const and only hands it out as a pointer to const.
    for (int type : {1001, 2003, 2009, 4004, 6001, 6002, 6003, 6004, 6005, 1234}) {
        auto event = Event(ConfEventTypeEnum::LeagueStart);
        std::const_pointer_cast<ConfEvent>(event)->EventTypeId = type;
        try {
            GameLogic::EventFactory::TrigEvent(event);
            // Reached only when nothing was thrown. ADD_FAILURE does not leave the function, so
            // the remaining types are still tried.
            ADD_FAILURE() << type;
        } catch (const NotSupportedEventError& error) {
            EXPECT_NE(std::string(error.what()).find("event type " + std::to_string(type)), std::string::npos)
                << error.what();
        }
    }
    EXPECT_TRUE(Added().empty());
}

TEST_F(EventFactoryTest, ALeagueStartActsOnlyForTheRolesCompetitionAndSetsATargetOnlyForTheRegularSeason) {
    // The role is in CLB while the event belongs to MiPB, so neither a result nor a season start
    // may follow.
    Place(ConfMatchEnum::CLB);
    GameLogic::EventFactory::TrigEvent(Event(LeagueStart, ConfMatchEnum::MiPB));
    EXPECT_TRUE(Added().empty());
    EXPECT_TRUE(seasons_->started.empty());

    Place(ConfMatchEnum::MiPB);
    GameLogic::EventFactory::TrigEvent(Event(LeagueStart, ConfMatchEnum::MiPB));
    // The order matters: the league start is added before the club target it leads to. The extra
    // parentheses keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(Added(), (std::vector{LeagueStart, ClubTargetStart}));
    auto start = Data::DayEventResults::GetActionResult<LeagueStartResult>(LeagueStart);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->MatchId, ConfMatchEnum::MiPB);
    // Pause belongs to the whole round: one pausing result, here the league start, is enough to
    // set it even though the club target beside it does not pause.
    EXPECT_TRUE(FastLink::Result()->Pause);
    EXPECT_FALSE(FastLink::Result()->GetEvents(ClubTargetStart)->front()->Pause) << "made by code";
    ASSERT_EQ(clubs_->targets.size(), 1u);
    EXPECT_EQ(clubs_->targets[0].club, EnumValue(ConfTeamEnum::NYY));
    EXPECT_EQ(clubs_->targets[0].match, EnumValue(ConfMatchEnum::MiPB));
    EXPECT_EQ(clubs_->targets[0].stage, MatchStage::REGULAR);

    ClearResults();
    // Stage 2 is the playoff stage. The season still starts, but no new target is set, so the
    // count stays at the 1 recorded by the regular season above.
    GameLogic::EventFactory::TrigEvent(Event(LeagueStart, ConfMatchEnum::MiPB, 2));
    EXPECT_EQ(Added(), std::vector{LeagueStart});
    EXPECT_EQ(clubs_->targets.size(), 1u);
    // Exactly two starts: the refused event at the top of the test must not have reached the
    // season manager.
    EXPECT_EQ(seasons_->started, (std::vector<std::pair<ConfMatchEnum, MatchStage>>{
                                     {ConfMatchEnum::MiPB, MatchStage::REGULAR}, {ConfMatchEnum::MiPB, MatchStage::PLAYOFF}}));
}

TEST_F(EventFactoryTest, TheEventsOfOneCompetitionAddTheirResultOnlyWhileTheRolePlaysInIt) {
    for (ConfEventTypeEnum type : {LeaguePlayoffReady, AwardLeagueMVP, ClubTargetEnd}) {
        ClearResults();
        // SetUp placed the role in MPB, so the MiPB event is the foreign one and the MPB event the
        // matching one.
        GameLogic::EventFactory::TrigEvent(Event(type, ConfMatchEnum::MiPB));
        EXPECT_TRUE(Added().empty()) << EnumToString(type);
        GameLogic::EventFactory::TrigEvent(Event(type, ConfMatchEnum::MPB));
        EXPECT_EQ(Added(), std::vector{type}) << EnumToString(type);
    }
    // Looks at the last type of the loop only, because the results are cleared on each pass;
    // ClubTargetEnd must stay last in the list. Its type row has Pause at 1, so the quiet round
    // comes from the result itself.
    EXPECT_FALSE(FastLink::Result()->Pause) << "the club target's end never pauses";
}

TEST_F(EventFactoryTest, ANationalTournamentStartsOrInvitesOnlyInItsYearAndOnlyInTheTopLeague) {
    struct Case {
        ConfMatchEnum league;
        int year;
        ConfMatchEnum tournament;
        bool applies;
    };
    // Each tournament has its own years: 2030 suits WBC but not CBC, and 2032 the reverse, while
    // 2031 is refused for WBC. The MiPB row repeats the accepted WBC year, so only the league can
    // be the cause of that refusal.
    for (const Case& c : std::vector<Case>{{ConfMatchEnum::MPB, 2030, ConfMatchEnum::WBC, true},
                                           {ConfMatchEnum::MPB, 2032, ConfMatchEnum::WBC, false},
                                           {ConfMatchEnum::MPB, 2031, ConfMatchEnum::WBC, false},
                                           {ConfMatchEnum::MiPB, 2030, ConfMatchEnum::WBC, false},
                                           {ConfMatchEnum::MPB, 2032, ConfMatchEnum::CBC, true},
                                           {ConfMatchEnum::MPB, 2030, ConfMatchEnum::CBC, false}}) {
        Place(c.league);
        role_->today = Date(c.year, 3, 1);
        EXPECT_EQ(Applies(Event(NationalMatchStart, c.tournament)), c.applies) << c.year;
        // The invitation is checked only where the tournament itself is refused. The accepting
        // rows say nothing about whether an invitation follows.
        if (!c.applies) {
            EXPECT_FALSE(Applies(Event(NationalInvite, c.tournament))) << c.year;
        }
    }
}

TEST_F(EventFactoryTest, TheOpeningDayIsTheConfiguredDayOfMPBOrCLBAndItsRewardGoesToTheMatchupsClubs) {
    // Copies of the events become table rows, because the timeline points at events by id. Events
    // built again below carry the same ids, since Event derives them from the type.
    ConfEvent opening = *Event(OpeningDay), reward = *Event(OpeningDayReward);
    UseConfigRows<ConfEvent>({opening, reward});
    ConfTimeline first, second;
    // The opening day falls on 1 April and its reward on 2 April, each through its own timeline
    // row.
    first.Id = 1, first.EventId = opening.Id, first.Month = 4, first.Day = 1;
    second.Id = 2, second.EventId = reward.Id, second.Month = 4, second.Day = 2;
    UseConfigRows<ConfTimeline>({first, second});
    // NYY is the role's club, so this matchup includes it; the one stored at the end of the test
    // does not.
    role_->SetOpeningDayMatchup(ConfTeamEnum::NYY, ConfTeamEnum::W_USA);

    // One day late for the opening day, which must match its configured date exactly.
    role_->today = Date(2030, 4, 2);
    EXPECT_FALSE(Applies(Event(OpeningDay)));
    role_->today = Date(2030, 4, 1);
    // The date is right here, but the role plays in MPB and the event is for CLB.
    EXPECT_FALSE(Applies(Event(OpeningDay, ConfMatchEnum::CLB)));
    EXPECT_FALSE(Applies(Event(OpeningDayReward)));
    GameLogic::EventFactory::TrigEvent(Event(OpeningDay));
    EXPECT_EQ(Added(), std::vector{OpeningDay});
    // Event and role agree on MiPB and the date still fits, so the refusal can only come from the
    // league.
    Place(ConfMatchEnum::MiPB);
    EXPECT_FALSE(Applies(Event(OpeningDay, ConfMatchEnum::MiPB))) << "never in MiPB";

    Place(ConfMatchEnum::MPB);
    role_->today = Date(2030, 4, 2);
    ClearResults();
    GameLogic::EventFactory::TrigEvent(Event(OpeningDayReward));
    EXPECT_EQ(Added(), std::vector{OpeningDayReward});
    ClearResults();
    // Date and league still allow the reward; replacing the matchup with two other teams is the
    // only change.
    role_->SetOpeningDayMatchup(ConfTeamEnum::W_JPN, ConfTeamEnum::W_USA);
    GameLogic::EventFactory::TrigEvent(Event(OpeningDayReward));
    EXPECT_TRUE(Added().empty()) << "the role's club is not in the matchup";
}

TEST_F(EventFactoryTest, TheMPBInvitationComesAfterMoreThanOneYearInMiPB) {
    // Entry in 2028 makes 2029 one year later, which is not yet more than one, and 2030 two years
    // later, which is.
    role_->EnterLeagueYear(ConfMatchEnum::MiPB, 2028);
    Place(ConfMatchEnum::MiPB);
    for (auto [year, applies] : {std::pair{2029, false}, {2030, true}}) {
        role_->today = Date(year, 7, 1);
        EXPECT_EQ(Applies(Event(MPBInvite)), applies) << year;
    }
    // The date is still 1 July 2030, which was accepted for MiPB, so this refusal is due to the
    // league.
    Place(ConfMatchEnum::MPB);
    EXPECT_FALSE(Applies(Event(MPBInvite)));
}

TEST_F(EventFactoryTest, TheHallOfFameOfTheTopLeagueAddsItsListAsA4001Result) {
    std::vector<ConfHofNpc> figures;
    // Thirty configured figures give the role's hall of fame something to be filled from.
    for (int id = 1; id <= 30; ++id) {
        ConfHofNpc npc;
        npc.Id = id;
        npc.Name = "figure " + std::to_string(id);
        npc.TeamCode = "NYY";
        figures.push_back(npc);
    }
    UseConfigRows<ConfHofNpc>(figures);
    Place(ConfMatchEnum::MiPB);
    EXPECT_FALSE(Applies(Event(AwardHOF)));

    Place(ConfMatchEnum::MPB);
    GameLogic::EventFactory::TrigEvent(Event(AwardHOF));
    auto hof = Data::DayEventResults::GetActionResult<HOFResult>(AwardHOF);
    ASSERT_TRUE(hof);
    // The result must show as many players as the role's own dictionary holds. The next check
    // rules out that both are merely empty.
    EXPECT_EQ(hof->HOFPlayers().size(), role_->_hofNpcDict.size());
    EXPECT_FALSE(hof->HOFPlayers().empty());
    EXPECT_TRUE(FastLink::Result()->Pause) << "the pop-up chain shows it after this round";
}

TEST_F(EventFactoryTest, ACoachWithoutPlayoffsForMoreThanTwoSeasonsIsReplacedWhenAnotherIsAvailable) {
    // Two seasons is the last value that keeps the coach, even with a replacement on offer; three
    // is the first that allows a change.
    role_->coachNoPlayOffYears = 2;
    clubs_->newCoach = 9;
    EXPECT_FALSE(Applies(Event(CoachEval)));

    role_->coachNoPlayOffYears = 3;
    // The condition now holds, but ChangeCoach returns false. No result is added and the count
    // stays at 3, so a later evaluation can try again.
    clubs_->newCoach = 0;
    GameLogic::EventFactory::TrigEvent(Event(CoachEval));
    EXPECT_TRUE(Added().empty()) << "no coach available";
    EXPECT_EQ(role_->coachNoPlayOffYears, 3);

    clubs_->newCoach = 9;
    GameLogic::EventFactory::TrigEvent(Event(CoachEval));
    auto result = Data::DayEventResults::GetActionResult<CoachEvalResult>(CoachEval);
    ASSERT_TRUE(result);
    // 5 is the fixed old id from RecordingClubs and 9 the new coach offered; both must pass
    // through the output references into the result.
    EXPECT_EQ(result->OldCoachId, 5);
    EXPECT_EQ(result->NewCoachId, 9);
    EXPECT_EQ(role_->coachNoPlayOffYears, 0);
    EXPECT_TRUE(std::filesystem::exists(RecordUtil::MakeFileDirPath(StateTexts::RecordDir, Data::SaveFiles::Career(7))));

    Place(ConfMatchEnum::MiPB);
    // The change above reset the count to 0, so it is raised again; otherwise the count and not
    // the league would cause the refusal.
    role_->coachNoPlayOffYears = 3;
    EXPECT_FALSE(Applies(Event(CoachEval, ConfMatchEnum::MiPB)));
}

// Nothing is added for two different reasons: the No42Day event applies but has no result, while
// the Retire event does not apply at all.
TEST_F(EventFactoryTest, TheRemembranceDayAndTheRetirementEntryChangeNothing) {
    EXPECT_TRUE(Applies(Event(No42Day)));
    EXPECT_FALSE(Applies(Event(Retire)));
    GameLogic::EventFactory::TrigEvent(Event(No42Day));
    GameLogic::EventFactory::TrigEvent(Event(Retire));
    EXPECT_TRUE(Added().empty());
    EXPECT_FALSE(FastLink::Result()->Pause);
}

TEST_F(EventFactoryTest, TheAllStarRostersGameAndDerbyArePlayedOnlyInTheTopLeague) {
    Place(ConfMatchEnum::MiPB);
    for (ConfEventTypeEnum type : {AllStarMember, AllStarBattle, HomeRunMatch})
        GameLogic::EventFactory::TrigEvent(Event(type));
    // The calls are checked as well as the results, because the steps must not even be asked to
    // play outside the top league.
    EXPECT_TRUE(Added().empty());
    EXPECT_TRUE(events_->calls.empty());

    Place(ConfMatchEnum::MPB);
    for (ConfEventTypeEnum type : {AllStarMember, AllStarBattle, HomeRunMatch})
        GameLogic::EventFactory::TrigEvent(Event(type));
    EXPECT_EQ(events_->calls, (std::vector<std::string>{"members", "game", "derby"}));
    auto members = Data::DayEventResults::GetActionResult<AllStarResult>(AllStarMember);
    ASSERT_TRUE(members);
    EXPECT_EQ(members->ALPlayerList, (std::vector{1, 2}));
    EXPECT_EQ(members->NLPlayerList, std::vector{3});
    // The roster result comes before the game, so its most valuable player is still 0; the game
    // result below names player 4.
    EXPECT_EQ(members->MvpPlayerId, 0);
    auto game = Data::DayEventResults::GetActionResult<AllStarResult>(AllStarBattle);
    ASSERT_TRUE(game);
    // These are the rosters as the game step returned them, not the ones announced by the member
    // step.
    EXPECT_EQ(game->NLPlayerList, (std::vector{3, 4}));
    EXPECT_EQ(game->FinalScore, (std::pair{5, 2}));
    EXPECT_EQ(game->MvpPlayerId, 4);
    auto derby = Data::DayEventResults::GetActionResult<HomeRunResult>(HomeRunMatch);
    ASSERT_TRUE(derby);
    EXPECT_EQ(derby->HomeRunVsList.size(), 3u);
    EXPECT_EQ(derby->HomeRunVsList[0].size(), 4u);
}

TEST_F(EventFactoryTest, TheDraftStepsOfACLBRole) {
    role_->EnterLeagueYear(ConfMatchEnum::CLB, 2029);
    struct Case {
        ConfEventTypeEnum type;
        ConfMatchEnum league;
        int year, age, draftOrder;
        bool applies;
    };
    // The rows differ so that single conditions stand out. Age 20 in the second CLB year gets the
    // invitation, while age 21 in the first year and age 19 in the second do not. AwardDraft
    // accepts age 18 in the first year, so it needs CLB but neither age nor waiting time. For
    // DraftLeaguePromote, order -1 is refused and 0 accepted, so 0 counts as a real draft
    // position.
    for (const Case& c : std::vector<Case>{{DraftInvite, ConfMatchEnum::CLB, 2030, 20, -1, true},
                                           {DraftInvite, ConfMatchEnum::CLB, 2029, 21, -1, false},  // first CLB year
                                           {DraftInvite, ConfMatchEnum::CLB, 2030, 19, -1, false},
                                           {DraftInvite, ConfMatchEnum::MiPB, 2030, 20, -1, false},
                                           {AwardDraft, ConfMatchEnum::CLB, 2029, 18, -1, true},
                                           {AwardDraft, ConfMatchEnum::MPB, 2030, 20, -1, false},
                                           {DraftLeaguePromote, ConfMatchEnum::CLB, 2030, 20, -1, false},
                                           {DraftLeaguePromote, ConfMatchEnum::CLB, 2030, 20, 0, true}}) {
        Place(c.league);
        role_->today = Date(c.year, 7, 1);
        summary_->age = c.age;
        role_->DraftData.SetDraftOrder(c.draftOrder);
        EXPECT_EQ(Applies(Event(c.type)), c.applies) << EnumToString(c.type) << " " << c.year << " " << c.age;
    }

    // The last row leaves the year 2030 and the age 20 in place, which together with CLB satisfy
    // both events run below.
    Place(ConfMatchEnum::CLB);
    for (ConfEventTypeEnum type : {DraftInvite, AwardDraft})
        GameLogic::EventFactory::TrigEvent(Event(type));
    auto invite = Data::DayEventResults::GetActionResult<DraftResult>(DraftInvite);
    auto board = Data::DayEventResults::GetActionResult<DraftResult>(AwardDraft);
    ASSERT_TRUE(invite && board);
    EXPECT_EQ(invite->DraftType(), DraftInvite);
    // Only the board is filled from the draft step. The invitation keeps an empty list, and the
    // single recorded call confirms that it never asked for one.
    EXPECT_TRUE(invite->DraftPlayers().empty());
    EXPECT_EQ(board->DraftPlayers().size(), 3u);
    EXPECT_EQ(events_->calls, std::vector<std::string>{"board"});
}

// Every event the shipped timeline fires has a processor and a type row, so no row of the shipped
// data stops a round.
TEST(ShippedTimelineTest, EveryEventTheTimelineFiresHasAProcessorAndATypeRow) {
    // Drops rows that earlier tests put into the shared configuration, so that what follows is
    // read from the shipped tables.
    ConfigManger::Destroy();
    ConfigManger& config = ConfigManger::Instance();
    config.LoadTable<ConfTimeline>("ConfTimeline");
    config.LoadTable<ConfEvent>("ConfEvent");
    config.LoadTable<ConfEventType>("ConfEventType");
    int fired = 0;
    for (const auto& entry : config.GetAllTimeline()) {
        if (entry->Invalid)
            continue;
        ConfRow<ConfEvent> event = config.GetEventById(entry->EventId);
        // A fatal check, because the event is dereferenced on the next line. The row id in the
        // message points to the entry to correct.
        ASSERT_TRUE(event) << "ConfTimeline row " << entry->Id;
        auto type = static_cast<ConfEventTypeEnum>(event->EventTypeId);
        EXPECT_NO_THROW(GameLogic::EventFactory::GetEventProcessor(type)) << "ConfTimeline row " << entry->Id;
        // Constructing the result looks up the type row and throws when there is none, which is
        // the second half of what each row must satisfy.
        EXPECT_NO_THROW(EventResult{event}) << "ConfTimeline row " << entry->Id;
        ++fired;
    }
    // Guards against a hollow pass: with an empty or unread table the loop would check nothing.
    EXPECT_GT(fired, 20) << "the shipped timeline was read";
    // Removes the shipped rows again, so tests that run later in the process do not see them.
    ConfigManger::Destroy();
}

}  // namespace
}  // namespace Pellagon

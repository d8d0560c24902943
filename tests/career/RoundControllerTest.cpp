/*
 * Drives the end-of-round chain of popup screens through RoundController and checks which screens
 * open, in what order and with what records. A test puts results into the shared round results, or
 * forces an event, then calls RunChain, which starts the chain and steps its queue until it is
 * empty. Recording doubles keep the opened screens and the event log reports, while scripted steps
 * supply the MVP ballot. Results, shown records and log entries outlive a single chain, so a test
 * that runs two chains resets whichever of them it checks again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "career/GameLogic.h"
#include "career/popups/LRegularResultUIProperties.h"
#include "career/popups/LRegularEndUIProperties.h"
#include "career/popups/RoundController.h"
#include "career/results/LeagueClubTargetResult.h"
#include "career/results/LeagueMVPResult.h"
#include "career/results/LeagueStartResult.h"
#include "career/results/RegularMatchEndResult.h"
#include "competitions/BattleResult.h"
#include "competitions/SeasonSummaryResult.h"
#include "fakes/CareerFakes.h"
#include "fakes/FoundationFakes.h"
#include "fakes/ManagerFakes.h"
#include "fakes/ScopedFill.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfEvent.h"
#include "foundation/config/records/ConfEventType.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfSchedule.h"
#include "foundation/config/records/ConfTeam.h"
#include "platform/EngineLog.h"
#include "state/DayEventResults.h"
#include "state/FastLink.h"
#include "state/rules/RulesFixture.h"
#include "support/TodayGame.h"

namespace Pellagon {
namespace {

using Testing::FakePopScreens;
using Testing::ScopedFill;

// Gives a fixed MVP ballot and draft candidates, counting the ballots made; or a ballot that throws.
class FixedPopSteps : public PopSteps {
public:
    // Counts completed ballots only: the throw comes before the increment, so a failed ballot
    // leaves it unchanged.
    int ballots = 0;
    bool ballotThrows = false;
    std::vector<AwardPlayer> MakeMVPPlayers(int) override {
        if (ballotThrows)
            throw std::runtime_error("AwardManager::MakeMVPPlayers: no ballot");
        ++ballots;
        return {AwardPlayer(false, AwardTypeEnum{})};
    }
    std::vector<ConfTeamEnum> GetMiPBTeamCandidates(int) override { return {}; }
};

// The MPB role of the rules fixture (club NYY), with an empty round, recording screens and event
// log, and events 1 (league start, stage 1), 2 (league start, stage 2) and 3 (league MVP).
class RoundControllerTest : public Testing::RoleRulesTest {
protected:
    // The base SetUp goes first because the lines below write to the manager and summary_. The
    // role's match is set to MPB, the same match that Event gives its rows.
    void SetUp() override {
        RoleRulesTest::SetUp();
        Platform::EngineLog::SetStderrEnabled(false);
        ConfigManger::Instance().LoadTable<ConfSchedule>("ConfSchedule");
        ConfigManger::Instance().LoadTable<ConfTeam>("ConfTeam");  // the box score's clubs
        Manager().DayEventResult = std::make_shared<Data::DayEventResults>();
        summary_->matchId = ConfMatchEnum::MPB;
        GameLogic::Substitute<IRoleManager>(roles_);
        RoundController::UseSteps(steps_);
        std::vector<ConfEventType> types;
        for (auto type : {ConfEventTypeEnum::LeagueStart, ConfEventTypeEnum::AwardLeagueMVP}) {
            ConfEventType row;
            row.Id = EnumValue(type);
            types.push_back(row);
        }
        Testing::UseConfigRows<ConfEventType>(types);
        // Only these three ids exist for FromEvent and for timeline rows. The two league starts
        // differ only in stage, which lets a test tell a season opening from a playoff opening.
        Testing::UseConfigRows<ConfEvent>({Event(1, ConfEventTypeEnum::LeagueStart, 1),
                                           Event(2, ConfEventTypeEnum::LeagueStart, 2),
                                           Event(3, ConfEventTypeEnum::AwardLeagueMVP, 0)});
    }
    // The steps, the role manager and the stderr switch are reached through static calls, so they
    // are put back here, before the base fixture is taken down, or the next test would inherit
    // them.
    void TearDown() override {
        Platform::EngineLog::SetStderrEnabled(true);
        RoundController::UseSteps(nullptr);
        GameLogic::Substitute<IRoleManager>(nullptr);
        RoleRulesTest::TearDown();
    }

    static ConfEvent Event(int id, ConfEventTypeEnum type, int stage) {
        ConfEvent event;
        event.Id = id;
        event.EventTypeId = EnumValue(type);
        event.MatchId = EnumValue(ConfMatchEnum::MPB);
        event.Stage = stage;
        return event;
    }
    // Builds a result from the configured event row, so the id has to be one of those registered
    // in SetUp.
    template <class T>
    static std::shared_ptr<T> FromEvent(int eventId) {
        return std::make_shared<T>(ConfigManger::Instance().GetEventById(eventId));
    }
    static void Add(std::shared_ptr<EventResult> result) { FastLink::Result()->SafeAdd(std::move(result)); }

    // The day's records of the results and standings regenerate the pairs from the shipped clubs.
    void PlayRegularGame() {
        ConfigManger::Instance().LoadTable<ConfTeam>("ConfTeam");
        ConfigManger::Instance().LoadTable<ConfDivision>("ConfDivision");
        // The qualifier is needed: inside the class the plain name finds this method, which takes
        // no argument, and the call would not compile.
        Testing::PlayRegularGame(*role_);
    }

    // Runs a whole chain, each opened screen closing at once; the screens in the order opened.
    std::vector<std::string> RunChain() {
        // GotoNextRound starts the chain and each CheckPopQueue call moves it on. The guard stops
        // after 60 steps, so a chain that never empties its queue fails a comparison instead of
        // hanging the test run.
        RoundController& chain = RoundController::Instance();
        chain.GotoNextRound(ConfMatchEnum::MPB);
        for (int guard = 0; guard < 60 && !chain.PopQueue().empty(); ++guard)
            chain.CheckPopQueue();
        chain.CheckPopQueue();
        // The list is copied and then cleared, so a second RunChain in the same test reports only
        // its own screens. The shown records are left in place for ShownRecord.
        auto opened = screens_->opened;
        screens_->opened.clear();
        return opened;
    }
    // Returns the first record shown under that id, or null when the screen was not shown or its
    // record has another type. The pointer is borrowed from the shown list, so it must not be used
    // after that list is cleared.
    template <class T>
    const T* ShownRecord(const std::string& screenId) const {
        for (const auto& shown : screens_->shown)
            if (shown.screenId == screenId)
                return dynamic_cast<const T*>(shown.properties.get());
        return nullptr;
    }

    // As members these are constructed before SetUp and destroyed after TearDown, so the ports are
    // filled during both.
    ScopedFill<FakePopScreens> screens_{CareerPorts::PopScreens};
    ScopedFill<Testing::FakeEventLog> log_{CareerPorts::EventLog};
    ScopedFill<Testing::FakeLoadedRole> loadedRole_{FoundationPorts::LoadedRole};
    std::shared_ptr<Testing::FakeRoleManager> roles_ = std::make_shared<Testing::FakeRoleManager>();
    std::shared_ptr<FixedPopSteps> steps_ = std::make_shared<FixedPopSteps>();
};

using Screens = std::vector<std::string>;

TEST_F(RoundControllerTest, AGameDayShowsTheGameTheFreeExperienceTheRoundAndTheStandingsThenTheHub) {
    PlayRegularGame();
    // Any amount above zero brings up AllotExpUI; the tests that leave it alone do not get that
    // screen.
    roles_->freeExp = 3;
    EXPECT_EQ(RunChain(), (Screens{"CloseAll", "LRegularResultUI", "AllotExpUI", "LRegularRoundResultUI",
                                   "LRegularRoundRankUI", "NavigationUI"}));
    const auto* game = ShownRecord<LRegular::LRegularResultUIProperties>("LRegularResultUI");
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->BattleResult->HasPlayerTeamInBattle(EnumValue(ConfTeamEnum::NYY)));
}

TEST_F(RoundControllerTest, AnEmptyRoundClosesAllAndShowsTheHubAfterTheFreeExperienceOnlyWhenThereIsSome) {
    EXPECT_EQ(RunChain(), (Screens{"CloseAll", "NavigationUI"}));
    // The round is still empty, so the extra screen in the second chain comes from the experience
    // alone.
    roles_->freeExp = 1;
    EXPECT_EQ(RunChain(), (Screens{"CloseAll", "AllotExpUI", "NavigationUI"}));
}

TEST_F(RoundControllerTest, ALeagueStartShowsItsBannerAndClubTargetAPlayoffStartOnlyThePlayoffBanner) {
    // Event 1 has stage 1. Its banner opens after the hub, unlike the result screens of a game
    // day, which come before it.
    Add(FromEvent<LeagueStartResult>(1));
    Add(std::make_shared<LeagueClubTargetResult>());
    EXPECT_EQ(RunChain(), (Screens{"CloseAll", "NavigationUI", "MatchStartBannerUI", "ClubTargetUI"}));
    const auto* banner = ShownRecord<MatchStartBannerUIProperties>("MatchStartBannerUI");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->matchId, EnumValue(ConfMatchEnum::MPB));
    EXPECT_EQ(banner->stage, 1);

    FastLink::Result()->Reset();
    // ShownRecord returns the first match, so without this clear it would find the stage 1 banner
    // again.
    screens_->shown.clear();
    Add(FromEvent<LeagueStartResult>(2));
    EXPECT_EQ(RunChain(), (Screens{"CloseAll", "NavigationUI", "MatchStartBannerUI"}));
    EXPECT_EQ(ShownRecord<MatchStartBannerUIProperties>("MatchStartBannerUI")->stage, 2);
    const int mpb = EnumValue(ConfMatchEnum::MPB);
    // The log is not cleared between the chains, so it holds both reports in order.
    EXPECT_EQ(log_->seasonStarts, (std::vector<std::pair<int, int>>{{mpb, 1}, {mpb, 2}}))
        << "each banner shown reports its stage";
}

TEST_F(RoundControllerTest, AnMiPBHalfEndShowsTheFirstEndScreenWithTheStandingsByWinsMostFirst) {
    // The rows arrive as 3, 6, 4 in the first number and must come out as 6, 4, 3: BOS, TOR, NYY.
    // Neither the given order nor its reverse would pass.
    Add(std::make_shared<RegularMatchEndResult>(
        ConfMatchEnum::MiPB, role_->today,
        std::vector<TeamRankData>{{ConfTeamEnum::NYY, 3, 5}, {ConfTeamEnum::BOS, 6, 2}, {ConfTeamEnum::TOR, 4, 4}},
        true));
    EXPECT_EQ(RunChain(), (Screens{"CloseAll", "LRegularEndMiPBUI", "NavigationUI"}));
    const auto* end = ShownRecord<LRegularEndMiPBUIProperties>("LRegularEndMiPBUI");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->UiType, LRegularEndMiPBUIProperties::UIType::First);
    ASSERT_EQ(end->SortedRankList.size(), 3u);
    EXPECT_EQ(end->SortedRankList[0].TeamCode, ConfTeamEnum::BOS);
    EXPECT_EQ(end->SortedRankList[2].TeamCode, ConfTeamEnum::NYY);
}

TEST_F(RoundControllerTest, OpeningTheSeasonEndTeamScreenReportsAPassedStage) {
    Add(std::make_shared<SeasonSummaryResult>());
    EXPECT_EQ(RunChain(), (Screens{"CloseAll", "SeasonEndTeamUI", "NavigationUI"}));
    EXPECT_EQ(log_->stagePasses, 1);
}

TEST_F(RoundControllerTest, ForcingTheMvpShowsItsScreenInTheNextChainOnly) {
    ConfTimeline row;
    row.Id = 40;
    row.EventId = 3;
    ConfTimeline again = row;
    again.Id = 41;
    const auto warnings = Platform::EngineLog::WarningCount();
    // Both rows name event 3 and so share one event type. The second adds a warning, not another
    // screen: the chain below shows MvpUI once and makes one ballot.
    RoundController::Instance().TrigTimelineForDebug({row, again});
    EXPECT_EQ(Platform::EngineLog::WarningCount(), warnings + 1);  // the second row of the type

    EXPECT_EQ(RunChain(), (Screens{"CloseAll", "MvpUI", "NavigationUI"}));
    const auto* mvp = ShownRecord<MvpUIProperties>("MvpUI");
    ASSERT_NE(mvp, nullptr);
    EXPECT_EQ(mvp->ConfMatchEnum, ConfMatchEnum::MPB);  // the role's league stands in for the missing result
    EXPECT_EQ(steps_->ballots, 1);
    // The forced event was used up by the chain before, so this one is that of an empty round.
    EXPECT_EQ(RunChain(), (Screens{"CloseAll", "NavigationUI"}));
}

TEST_F(RoundControllerTest, AScreenThatDoesNotOpenOrARecordThatThrowsLogsOneErrorAndTheChainReachesTheHub) {
    PlayRegularGame();
    // A refused screen is not listed as opened, so the chain has to go on to the round result by
    // itself.
    screens_->refused = {"LRegularResultUI"};
    auto errors = Platform::EngineLog::ErrorCount();
    EXPECT_EQ(RunChain(), (Screens{"CloseAll", "LRegularRoundResultUI", "LRegularRoundRankUI", "NavigationUI"}));
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 1);

    // Building the MVP record throws.
    steps_->ballotThrows = true;
    // The refusal is lifted and the results are reset, so the throwing ballot is the only cause
    // left for an error. The error count is read again below because the first half has already
    // raised it.
    screens_->refused.clear();
    FastLink::Result()->Reset();
    Add(FromEvent<LeagueMVPResult>(3));
    Platform::EngineLog::ClearRecent();
    errors = Platform::EngineLog::ErrorCount();
    const Screens opened = RunChain();
    EXPECT_EQ(opened.back(), "NavigationUI");
    EXPECT_EQ(std::count(opened.begin(), opened.end(), "MvpUI"), 0);
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 1);
    bool named = false;
    // The text of the exception has to reach the log, so that a maintainer can see which record
    // failed and where.
    for (const auto& line : Platform::EngineLog::RecentLines())
        named |= line.find("MVP") != std::string::npos && line.find("MakeMVPPlayers") != std::string::npos;
    EXPECT_TRUE(named);
}

}  // namespace
}  // namespace Pellagon

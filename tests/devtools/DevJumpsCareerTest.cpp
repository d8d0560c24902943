#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "GalleryStage.h"
#include "career/GameLogic.h"
#include "devtools/DevUI.h"
#include "platform/EngineLog.h"
#include "state/FastLink.h"
#include "state/ContractData.h"
#include "career/ISeasonManager.h"
#include "state/MatchBase.h"
#include "state/MatchData.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "ui/shell/UIController.h"

namespace Pellagon {
namespace {

namespace fs = std::filesystem;

// The gallery's seeded careers, made once for the suite.
class DevJumpsCareerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Platform::EngineLog::SetStderrEnabled(false);
        stage_ = new Gallery::GalleryStage(fs::temp_directory_path() / ("pellagon-devjumps-" + std::to_string(::getpid())));
    }
    static void TearDownTestSuite() {
        delete stage_;
        stage_ = nullptr;
        Platform::EngineLog::SetStderrEnabled(true);
    }

    // A MiPB role in a regular season just started, the panel shown.
    Data::MatchData::MatchList RegularSeason() {
        stage_->Reopen();
        stage_->LoginRole(ConfMatchEnum::MiPB, PlayerDuty::BATTER);
        auto& matches = FastLink::RoleData()->matchData();
        matches.ClearMatches(ConfMatchEnum::MiPB);
        GameLogic::SeasonMgr().SeasonStart(FastLink::Today(), ConfMatchEnum::MiPB, MatchStage::REGULAR);
        stage_->Show<DevUI>();
        return matches.GetMatchesByMatchStage(ConfMatchEnum::MiPB, static_cast<int>(MatchStage::REGULAR));
    }
    void PressAndWait(const std::string& name) {
        const std::string path = "DevUI/" + std::string(DevUI::ListPath) + name;
        stage_->Driver().Find(path)->GetComponent<Platform::UI::Button>()->Press();
        for (int i = 0; i < 4000 && UIController::Instance().GetPanel<DevUI>()->Object().ActiveInHierarchy(); ++i)
            stage_->Advance(1.0 / 60);
    }

    static inline Gallery::GalleryStage* stage_ = nullptr;
};

int Ended(const MatchBase& match) {
    int ended = 0;
    for (int i = 0; i < match.ScheduleCount(); ++i)
        ended += match.ScheduleAt(i)->state == MatchScheduleState::END ? 1 : 0;
    return ended;
}

TEST_F(DevJumpsCareerTest, TheHalfJumpStopsBeforeTheStopScheduleOfEachDivision) {
    const auto matches = RegularSeason();
    ASSERT_FALSE(matches.empty());
    const auto errors = Platform::EngineLog::ErrorCount();
    PressAndWait("jumpHalfBtn");
    for (const auto& match : matches) {
        const int stop = match->ScheduleCount() / 2 - 1;
        EXPECT_EQ(Ended(*match), stop);
        EXPECT_NE(match->ScheduleAt(stop)->state, MatchScheduleState::END);
    }
    EXPECT_EQ(FastLink::Today(), matches.back()->ScheduleAt(matches.back()->ScheduleCount() / 2 - 2)->startDate);
    EXPECT_EQ(FastLink::RoleData()->FreeExp, 0);
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors);
}

TEST_F(DevJumpsCareerTest, ThePlayoffJumpLeavesTheLastScheduleAndASecondPressIsIgnored) {
    const auto matches = RegularSeason();
    ASSERT_FALSE(matches.empty());
    const std::string path = "DevUI/" + std::string(DevUI::ListPath) + "jumpPlayoffBtn";
    stage_->Driver().Find(path)->GetComponent<Platform::UI::Button>()->Press();
    PressAndWait("jumpPlayoffBtn");  // the second press while the jump runs only warns
    for (const auto& match : matches) {
        EXPECT_EQ(Ended(*match), match->ScheduleCount() - 1);
        EXPECT_NE(match->ScheduleAt(match->ScheduleCount() - 1)->state, MatchScheduleState::END);
    }
}

}  // namespace
}  // namespace Pellagon

namespace Pellagon {
namespace {

TEST_F(DevJumpsCareerTest, NextLeagueMovesCLBToMiPBThenToMPBThenOnlyTips) {
    stage_->Reopen();
    stage_->LoginRole(ConfMatchEnum::CLB, PlayerDuty::PITCHER);
    stage_->Show<DevUI>();
    const int year = FastLink::Today().Year();
    const std::string path = "DevUI/" + std::string(DevUI::ListPath) + "jumpNextLeagueBtn";
    auto press = [&] {
        stage_->Driver().Find(path)->GetComponent<Platform::UI::Button>()->Press();
        stage_->Advance(0.1);
    };
    press();
    const auto summary = FastLink::RoleMiniData();
    EXPECT_EQ(summary->leagueLevel, ConfMatchEnum::MiPB);
    EXPECT_EQ(FastLink::Today(), Date(year + 1, 2, 1));
    EXPECT_TRUE(FastLink::RoleData()->matchData().GetMatchList(ConfMatchEnum::CLB).empty());
    ASSERT_NE(FastLink::RoleData()->CurrentContract, nullptr);
    EXPECT_EQ(FastLink::RoleData()->CurrentContract->State, Data::ContractState::RUNNING);
    EXPECT_EQ(FastLink::RoleData()->CurrentContract->ClubId, summary->clubId);
    press();
    EXPECT_EQ(summary->leagueLevel, ConfMatchEnum::MPB);
    EXPECT_EQ(summary->matchId, ConfMatchEnum::MPB);
    const int club = summary->clubId;
    const Date today = FastLink::Today();
    press();
    EXPECT_EQ(summary->clubId, club);
    EXPECT_EQ(FastLink::Today(), today);
}

}  // namespace
}  // namespace Pellagon

namespace Pellagon {
namespace {

TEST_F(DevJumpsCareerTest, TheCLBRunPlaysEveryRunningScheduleAndHidesThePanel) {
    stage_->Reopen();
    stage_->LoginRole(ConfMatchEnum::CLB, PlayerDuty::BATTER);
    FastLink::RoleData()->matchData().ClearMatches(ConfMatchEnum::CLB);
    stage_->Show<DevUI>();
    const auto errors = Platform::EngineLog::ErrorCount();
    PressAndWait("cLBPlayoffBtn");  // the season starts first, since the role has none
    const auto matches = FastLink::RoleData()->matchData().GetMatchList(ConfMatchEnum::CLB);
    ASSERT_FALSE(matches.empty());
    for (const auto& match : matches) {
        Date earliest;
        Date latest;
        EXPECT_FALSE(match->GetMatchingMinMaxDate(earliest, latest)) << "a schedule was left running";
        EXPECT_EQ(Ended(*match), match->ScheduleCount());
    }
    EXPECT_FALSE(UIController::Instance().GetPanel<DevUI>()->Object().ActiveInHierarchy());
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors);
}

}  // namespace
}  // namespace Pellagon

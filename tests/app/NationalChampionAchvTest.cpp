/*
 * Sets champions straight on two national tournament matches and reads the effect back from the
 * account's achievement data, so the whole path from a title to stored progress is exercised. The
 * role's join record decides the credit: a title won without one leaves the value at 0. The
 * fixture points the achievement port at the career's own manager and destroys that manager before
 * and after a test, so no instance carries over to the next.
 */
#include <gtest/gtest.h>

#include <memory>

#include "career/GameLogic.h"
#include "career/AchvManager.h"
#include "career/CareerFixture.h"
#include "competitions/CBCMatch.h"
#include "competitions/WBCMatch.h"
#include "fakes/CompetitionsFakes.h"
#include "fakes/ScopedFill.h"

namespace Pellagon {
namespace {

using Testing::CareerTest;

// The champion achievements of the two tournaments, through the career's achievement manager.
class NationalChampionAchvTest : public CareerTest {
protected:
    void SetUp() override {
        CareerTest::SetUp();
        GameLogic::Substitute<IAchvManager>(nullptr);
        GameLogic::AchvManager::Destroy();
        summary_->leagueLevel = ConfMatchEnum::MPB;
    }
    void TearDown() override {
        GameLogic::AchvManager::Destroy();
        CareerTest::TearDown();
    }
    int Progress(ConfAchvTriggerEnum trigger) const { return Account().achievementData.GetProgressValue(trigger); }

    Testing::ScopedGetter<IAchvProgress> achievements_{
        StatePorts::AchvMgr, +[]() -> IAchvProgress& { return GameLogic::AchvMgr(); }};
    Testing::ScopedFill<Testing::FakeMatchMessages> messages_{CompetitionsPorts::Messages};
};

TEST_F(NationalChampionAchvTest, OnlyAMemberWhoseTeamWinsIsCredited) {
    CBCMatch cbc(ConfMatchEnum::CBC, 1, 0);
    WBCMatch wbc(ConfMatchEnum::WBC, 1, 0);
    role_->NationalTeamCode = ConfTeamEnum::W_JPN;

    // Never called up: the team's title is not the role's.
    wbc.SetChampion(ConfTeamEnum::W_JPN);
    EXPECT_EQ(Progress(ConfAchvTriggerEnum::WBC_CHAMPION), 0);

    role_->SetJoinNationalMatch(ConfTeamEnum::W_JPN, role_->today);
    wbc.SetChampion(ConfTeamEnum::W_USA);
    EXPECT_EQ(Progress(ConfAchvTriggerEnum::WBC_CHAMPION), 0) << "another team won";
    wbc.SetChampion(ConfTeamEnum::W_JPN);
    EXPECT_EQ(Progress(ConfAchvTriggerEnum::WBC_CHAMPION), 1);
    // Progress that added up would read 2 after this second title.
    wbc.SetChampion(ConfTeamEnum::W_JPN);
    EXPECT_EQ(Progress(ConfAchvTriggerEnum::WBC_CHAMPION), 1) << "kept as a maximum";
    EXPECT_EQ(Progress(ConfAchvTriggerEnum::CBC_CHAMPION), 0);

    // The WBC credit came from the W_JPN join; the other tournament needs a join with its own
    // winner.
    role_->SetJoinNationalMatch(ConfTeamEnum::Z_ASIA, role_->today);
    cbc.SetChampion(ConfTeamEnum::Z_ASIA);
    EXPECT_EQ(Progress(ConfAchvTriggerEnum::CBC_CHAMPION), 1);
    EXPECT_EQ(cbc.GetFinalChampion(), ConfTeamEnum::Z_ASIA);
}

}  // namespace
}  // namespace Pellagon

// The next-button guide step on the game's hub: started by the contract paper's OK button once the
// main screen's component has registered, shown above a darkened hub, and undone by the next
// button, which still plays its round.
#include "HubFixture.h"
#include "career/GuideManager.h"
#include "career/IRoundManager.h"
#include "fakes/CareerFakes.h"
#include "fakes/UIFakes.h"
#include "ui/UIPorts.h"
#include "ui/screens/career/contract/ContractUI.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfContract.h"
#include "foundation/core/CrashLogManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "state/DayEventResults.h"
#include "ui/shell/anim/AnimationExtensions.h"
#include "ui/shell/guide/MainUIGuide.h"

#include <chrono>
#include <thread>

namespace Pellagon::HubTests {
namespace {

// Adds to the hub a fake round manager that counts its calls, and fakes for the pop-up ports, so
// the next button can be pressed without playing a real round.
class GuideTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        Manager().DayEventResult = std::make_shared<Data::DayEventResults>();
        GameLogic::Substitute<IRoundManager>(rounds_);
        // The guide manager is a singleton; destroying it here and in tear-down keeps
        // registrations and a running step from passing between tests.
        GameLogic::GuideManager::Destroy();
        FastLink::MarkAllDirty();  // the role's files, for the account read back below
    }
    void TearDown() override {
        GameLogic::GuideManager::Destroy();
        GameLogic::Substitute<IRoundManager>(nullptr);
        HubTest::TearDown();
    }

    static GameLogic::GuideManager& Guide() { return GameLogic::GuideManager::Instance(); }
    // The account as saved; the role is logged in again afterwards.
    int SavedGuideStep() {
        Data::DataManager::Destroy();
        Data::DataManager::Instance().LoadAllData();
        const int step = Manager().GameData->starterGuideStep;
        Manager().AddRoleData(summary_, role_);
        Manager().DayEventResult = std::make_shared<Data::DayEventResults>();
        return step;
    }
    // The paper of a running contract of a configured row with the role's club, without goals.
    void PressContractOk() {
        auto contract = std::make_shared<Data::ContractData>();
        contract->CfgId = ConfigManger::Instance().GetTable<ConfContract>()->GetList().front()->Id;
        contract->ClubId = EnumValue(ConfTeamEnum::NYY);
        contract->State = Data::ContractState::RUNNING;
        controller_.ShowPanel<ContractUI>(std::make_shared<ContractUIProperties>(contract, true));
        // The paper needs a frame on screen before its button is clicked.
        engine_.Frame();
        Click("ContractUI/paperPanel/okBtn");
    }
    // Looked up by path on each call, so it also finds the step of a hub that was shown again.
    MainUIGuide& Step() { return *driver_.Find("MainUI/Guide")->GetComponent<MainUIGuide>(); }
    // The rounds the next button started, once their workers have run.
    int RoundsPlayed() {
        for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             controller_.GetPanel<MainUI>()->isNexting && std::chrono::steady_clock::now() < deadline;)
            engine_.Frame();
        return rounds_->nextCalls;
    }

    // Shared with the game logic, which calls it, while the test reads nextCalls through this
    // handle.
    std::shared_ptr<Testing::FakeRoundManager> rounds_ = std::make_shared<Testing::FakeRoundManager>();
    Testing::ScopedFill<Testing::FakePopScreens> screens_{CareerPorts::PopScreens};
    Testing::ScopedFill<Testing::FakePopChain> chain_{UIPorts::PopChain};
};

// Presses OK three times: without a hub, with one, and while the step is running. The paper closes
// even when no step can start.
TEST_F(GuideTest, TheContractOkStartsTheStepOnlyOnceTheHubHasRegisteredAndOnlyOnce) {
    PressContractOk();
    EXPECT_FALSE(Guide().IsGuideRunning()) << "no hub yet";
    EXPECT_FALSE(controller_.IsPanelShow<ContractUI>());

    ShowHub();
    PressContractOk();
    ASSERT_TRUE(Guide().IsGuideRunning());
    EXPECT_TRUE(Active("MainUI/Guide"));
    EXPECT_TRUE(Active("NavigationUI/darkImage"));
    EXPECT_EQ(Step().nextBtn->Object().Parent(), Step().buttonRoot) << "lifted above the overlay";

    // Half a second is enough for the circle to reach scale 0.97 and full alpha. If the third
    // press restarted the animation, both would be away from those end values.
    driver_.Advance(0.5);
    PressContractOk();
    EXPECT_TRUE(Guide().IsGuideRunning());
    EXPECT_FLOAT_EQ(RectOf(Step().guideCircleImage->Object()).LocalScale().x, 0.97f) << "not played again";
    EXPECT_FLOAT_EQ(Step().guideCircleImage->GetColor().a, 1.0f);
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(GuideTest, OnTheHeadlessClockTheCircleThenTheHandFadeIn) {
    ShowHub();
    PressContractOk();
    MainUIGuide& step = Step();
    // World positions are compared because the button and the hand's anchor need not share a
    // parent.
    Platform::Vector3 button = AnimationExtensions::WorldPosition(RectOf(step.nextBtn->Object()));
    Platform::Vector3 hand = AnimationExtensions::WorldPosition(RectOf(*step.handPos));
    EXPECT_NEAR(hand.x, button.x, 1e-3);
    EXPECT_NEAR(hand.y, button.y + MainUIGuide::HandRaise, 1e-3);

    // At 0.3 s the circle is done and the hand still below 0.1 alpha; at 1.0 s the hand is full,
    // so the two fades follow one another.
    driver_.Advance(0.3);
    EXPECT_NEAR(step.guideCircleImage->GetColor().a, 1.0f, 1e-4);
    EXPECT_NEAR(RectOf(step.guideCircleImage->Object()).LocalScale().x, 0.97f, 1e-4);
    EXPECT_LT(step.handImage->GetColor().a, 0.1f);
    driver_.Advance(0.7);
    EXPECT_NEAR(step.handImage->GetColor().a, 1.0f, 1e-4);
}

TEST_F(GuideTest, TheNextButtonFinishesTheGuideForGoodAndPutsTheHubBack) {
    MainUI& hub = ShowHub();
    // Taken before the step moves the button to another parent, to prove later that the button
    // returned to the same spot and not merely to the same panel.
    Platform::Vector3 before = AnimationExtensions::WorldPosition(RectOf(hub.nextBtn->Object()));
    PressContractOk();
    driver_.Advance(1.0);
    // The path holds only while the button is lifted; after the step the same button is clicked
    // under MainUI/nextPanel.
    Click("MainUI/Guide/buttonRoot/nextBtn");

    EXPECT_EQ(RoundsPlayed(), 1) << "the button's own action stays";
    EXPECT_FALSE(Guide().IsGuideRunning());
    EXPECT_FALSE(Active("MainUI/Guide"));
    EXPECT_FALSE(Active("NavigationUI/darkImage"));
    EXPECT_FALSE(Step().guideCircleImage->Object().ActiveSelf());
    EXPECT_EQ(hub.nextBtn->Object().Parent(), Step().nextPanel);
    Platform::Vector3 after = AnimationExtensions::WorldPosition(RectOf(hub.nextBtn->Object()));
    EXPECT_NEAR(after.x, before.x, 1e-3);
    EXPECT_NEAR(after.y, before.y, 1e-3);
    const auto crumbs = CrashLogManager::Instance().LogList();
    EXPECT_TRUE(std::any_of(crumbs.begin(), crumbs.end(), [](const std::string& c) { return c.find("nextBtn") != std::string::npos; }));
    EXPECT_EQ(SavedGuideStep(), GameLogic::GuideManager::MaxStarterGuideStep);

    // A later role's first contract on the same account: the step never returns.
    ShowHub();
    // SavedGuideStep has reloaded the account with the last step stored, so this OK finds nothing
    // left to start.
    PressContractOk();
    EXPECT_FALSE(Guide().IsGuideRunning());
    EXPECT_FALSE(Active("MainUI/Guide"));
    Click("MainUI/nextPanel/nextBtn");
    EXPECT_EQ(RoundsPlayed(), 2);
    EXPECT_EQ(SavedGuideStep(), GameLogic::GuideManager::MaxStarterGuideStep);
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(GuideTest, AHubDestroyedWithItsScreenLeavesNoStepToStart) {
    // Loaded straight from its template, without the controller: the component registers with the
    // guide by itself, and has to withdraw when its object is destroyed.
    Platform::GameObject* hub = Platform::UI::UITemplates::LoadScreen(engine_.ActiveScene(), "MainUI").root;
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(Guide().IsGuideUIReged(GuideType::GuideNextButton));
    engine_.ActiveScene().Destroy(*hub);
    engine_.Frame();
    EXPECT_FALSE(Guide().IsGuideUIReged(GuideType::GuideNextButton));
    EXPECT_FALSE(Guide().CheckTrigStarterGuide(GuideType::GuideNextButton));
}

}  // namespace
}  // namespace Pellagon::HubTests

// The tutorial guide: the starter step that is due, its start and finish kept in the account, and
// the one-off guides.
#include "career/GameLogic.h"
#include "career/GuideManager.h"
#include "state/GameData.h"
#include "state/GameDataExtensions.h"
#include "state/StateTestSupport.h"

#include <functional>
#include <string>

namespace Pellagon {
namespace {

// A screen component that counts its showings.
class CountingGuide : public UIGuideBase {
public:
    // Names the step this component can show; registration takes no type, so this answer is what
    // ties the two together.
    GuideType guideType() const override { return GuideType::GuideNextButton; }
    void PlayGuideStep() override { ++played; }
    int played = 0;
};

class GuideManagerTest : public Testing::SaveFolderTest {
protected:
    // The guide manager is dropped so that a running step or a registered component of an earlier
    // test cannot affect this one.
    void SetUp() override {
        SaveFolderTest::SetUp();
        Manager().GameData = std::make_shared<GameData>();
        GameLogic::GuideManager::Destroy();
    }
    void TearDown() override {
        GameLogic::GuideManager::Destroy();
        SaveFolderTest::TearDown();
    }

    static GameLogic::GuideManager& Guide() { return GameLogic::GuideManager::Instance(); }
    static GameData& Account() { return *Manager().GameData; }
    // The account as a restart reads it from the save folder.
    static GameData Saved() {
        // Sets the live account aside, rebuilds the data manager from disk, copies what it loaded
        // and puts the live account back. Changes not yet saved are therefore absent from the copy
        // but still there for the rest of the test.
        auto live = Manager().GameData;
        Data::DataManager::Destroy();
        Manager().LoadAllData();
        GameData saved = *Manager().GameData;
        Manager().GameData = live;
        return saved;
    }

    // The fixture owns the component. The guide manager does not keep it alive, as the case of the
    // vanished screen relies on.
    std::shared_ptr<CountingGuide> hub_ = std::make_shared<CountingGuide>();
};

TEST_F(GuideManagerTest, TheNextButtonStepRunsOnceOnAFreshAccountAndNeverReturns) {
    Guide().RegGuideUI(hub_);
    EXPECT_EQ(Guide().NeedTrigStarterGuideType(), GuideType::GuideNextButton);
    ASSERT_TRUE(Guide().CheckTrigStarterGuide(GuideType::GuideNextButton));
    EXPECT_EQ(hub_->played, 1);
    EXPECT_TRUE(Guide().IsGuideRunning());
    // The step is refused while running although it is not finished yet; the play count of 1
    // further down confirms it was not shown twice.
    EXPECT_FALSE(Guide().CheckTrigStarterGuide(GuideType::GuideNextButton)) << "already running";

    Guide().FinishStarterGuide(GuideType::GuideNextButton);
    EXPECT_FALSE(Guide().IsGuideRunning());
    EXPECT_EQ(Saved().starterGuideStep, GameLogic::GuideManager::MaxStarterGuideStep);
    EXPECT_TRUE(Guide().IsStarterGuideFinished());
    EXPECT_EQ(Guide().NeedTrigStarterGuideType(), GuideType::None);

    // The running state and the registration go with the manager, but the finished step stays in
    // the account, so the new manager still refuses.
    GameLogic::GuideManager::Destroy();  // a restart, or a later role on the same account
    Guide().RegGuideUI(hub_);
    EXPECT_FALSE(Guide().CheckTrigStarterGuide(GuideType::GuideNextButton));
    EXPECT_EQ(hub_->played, 1);
}

TEST_F(GuideManagerTest, FinishingAFinishedStepOnlySavesTheAccount) {
    Account().starterGuideStep = GameLogic::GuideManager::MaxStarterGuideStep;
    // Serves as a marker: if 5 is found in the save folder, finishing the step did save the
    // account even though the progress had nothing left to change.
    Account().adJumpCount = 5;  // unsaved until something saves the account
    Guide().RegGuideUI(hub_);
    Guide().FinishStarterGuide(GuideType::GuideNextButton);
    GameData saved = Saved();
    EXPECT_EQ(saved.adJumpCount, 5);
    EXPECT_EQ(saved.starterGuideStep, GameLogic::GuideManager::MaxStarterGuideStep);
    EXPECT_EQ(hub_->played, 0);
    EXPECT_FALSE(Guide().IsGuideRunning());
}

TEST_F(GuideManagerTest, TheStartIsRefusedAndChangesNothing) {
    struct Case {
        std::string named;
        // Receives the fixture's pointer by reference, so a case can replace the component as well
        // as register it.
        std::function<void(std::shared_ptr<CountingGuide>& hub)> arrange;
        // Cases that leave out the third value ask for the next-button step.
        GuideType type = GuideType::GuideNextButton;
    };
    const Case cases[] = {
        {"no type", [](std::shared_ptr<CountingGuide>& hub) { Guide().RegGuideUI(hub); }, GuideType::None},
        {"starter guide finished",
         [](std::shared_ptr<CountingGuide>& hub) {
             Guide().RegGuideUI(hub);
             Account().starterGuideStep = GameLogic::GuideManager::MaxStarterGuideStep;
         }},
        {"step finished",
         [](std::shared_ptr<CountingGuide>& hub) {
             Guide().RegGuideUI(hub);
             Account().starterGuideStep = EnumValue(GuideType::GuideNextButton);
         }},
        {"no component registered", [](std::shared_ptr<CountingGuide>&) {}},
        {"component gone with its screen",
         [](std::shared_ptr<CountingGuide>& hub) {
             Guide().RegGuideUI(hub);
             // Replacing the only owner destroys the registered component, as closing its screen
             // would. The new one is never registered, so nothing can be shown.
             hub = std::make_shared<CountingGuide>();
         }},
        {"not a starter step", [](std::shared_ptr<CountingGuide>& hub) { Guide().RegGuideUI(hub); }, static_cast<GuideType>(3000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        // Each case starts from a new manager, a blank account and an unplayed component, since a
        // leftover from the case before could cause the refusal instead.
        GameLogic::GuideManager::Destroy();
        Account() = GameData{};
        hub_ = std::make_shared<CountingGuide>();
        c.arrange(hub_);
        // Read after arranging, because some cases set the progress themselves; a refusal must
        // leave that value alone.
        const int step = Account().starterGuideStep;
        EXPECT_FALSE(Guide().CheckTrigStarterGuide(c.type));
        EXPECT_FALSE(Guide().IsGuideRunning());
        EXPECT_EQ(hub_->played, 0);
        EXPECT_EQ(Account().starterGuideStep, step);
    }
}

// Both components serve the same step, and only the one registered last may play.
TEST_F(GuideManagerTest, ALaterComponentReplacesTheEarlierOne) {
    auto later = std::make_shared<CountingGuide>();
    Guide().RegGuideUI(hub_);
    Guide().RegGuideUI(later);
    ASSERT_TRUE(Guide().CheckTrigStarterGuide(GuideType::GuideNextButton));
    EXPECT_EQ(hub_->played, 0);
    EXPECT_EQ(later->played, 1);
}

// Forcing starts from no progress without saving it; the finish saves the whole guide done.
TEST_F(GuideManagerTest, AForcedStepRunsAgainAndIsSavedOnlyWhenFinished) {
    Account().starterGuideStep = GameLogic::GuideManager::MaxStarterGuideStep;
    // The finished progress has to reach the save folder before the step is forced, because the
    // check below expects the file to hold it while the live account is back at 0.
    Data::GameDataExtensions::MarkDirty(Account());
    Guide().RegGuideUI(hub_);
    Guide().ForceTrigGuide(GuideType::GuideNextButton);
    EXPECT_EQ(hub_->played, 1);
    EXPECT_TRUE(Guide().IsGuideRunning());
    EXPECT_EQ(Account().starterGuideStep, 0);
    EXPECT_EQ(Saved().starterGuideStep, GameLogic::GuideManager::MaxStarterGuideStep);
    Guide().FinishStarterGuide(GuideType::GuideNextButton);
    EXPECT_EQ(Saved().starterGuideStep, GameLogic::GuideManager::MaxStarterGuideStep);
    EXPECT_FALSE(Guide().IsGuideRunning());
}

TEST_F(GuideManagerTest, AStepWithoutItsScreenLogsAndStillRuns) {
    // No component is registered here. Unlike CheckTrigStarterGuide, which refuses in that case,
    // forcing logs one error and still marks the step as running.
    Guide().ForceTrigGuide(GuideType::GuideNextButton);
    EXPECT_EQ(Testing::ErrorLines(), 1);
    EXPECT_TRUE(Guide().IsGuideRunning());
    EXPECT_FALSE(Guide().CheckTrigStarterGuide(GuideType::GuideNextButton));
}

TEST_F(GuideManagerTest, ATypeOutsideTheStarterSequenceIsRefusedWithAnError) {
    const auto outside = static_cast<GuideType>(3000);
    // Both calls are refused with one error line each, which makes the 2 expected below. The
    // progress stays at 0, so the next-button step is still the one due.
    Guide().ForceTrigGuide(outside);
    Guide().FinishStarterGuide(outside);
    EXPECT_EQ(Testing::ErrorLines(), 2);
    EXPECT_FALSE(Guide().IsGuideRunning());
    EXPECT_EQ(Account().starterGuideStep, 0);
    EXPECT_EQ(Guide().NeedTrigStarterGuideType(), GuideType::GuideNextButton);
}

TEST_F(GuideManagerTest, AOneOffGuideIsFinishedOnceAndSaved) {
    const auto oneOff = static_cast<GuideType>(5001);
    EXPECT_FALSE(Guide().IsTrigGuideFinished(oneOff));
    Guide().FinishTrigGuide(oneOff);
    EXPECT_TRUE(Guide().IsTrigGuideFinished(oneOff));
    EXPECT_EQ(Saved().trigGuideList, std::vector<int>{5001});

    // Finishing a second time logs an error and adds no duplicate, so the list keeps its single
    // 5001.
    Guide().FinishTrigGuide(oneOff);
    EXPECT_EQ(Testing::ErrorLines(), 1);
    EXPECT_EQ(Account().trigGuideList, std::vector<int>{5001});
    // One-off guides have their own list in the account; a type that is not in it counts as
    // unfinished.
    EXPECT_FALSE(Guide().IsTrigGuideFinished(GuideType::GuideNextButton));
}

TEST_F(GuideManagerTest, WithoutAnAccountTheGuideFailsNamingTheOperation) {
    // Without account data there is no progress to read. The guide must then throw an error naming
    // the operation, not answer as if nothing were due.
    Manager().GameData = nullptr;
    try {
        Guide().NeedTrigStarterGuideType();
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("GuideManager.NeedTrigStarterGuideType"), std::string::npos);
    }
}

}  // namespace
}  // namespace Pellagon

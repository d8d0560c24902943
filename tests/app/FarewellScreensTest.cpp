// The end of a career: the farewell scene and its way back, and the review prompt's counter.
#include "app/ReviewRateWindow.h"
#include "app/RoadFixture.h"
#include "career/CareerTexts.h"
#include "platform/Settings.h"
#include "services/RatingPromptManager.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/flow/hub/RetireUI.h"
#include "ui/screens/flow/hub/ReviewRateUI.h"
#include "ui/shell/dialogs/ConfirmUI.h"

namespace Pellagon::Testing {
namespace {

// Plays the farewell scene and the review prompt through the UI and checks when buttons appear,
// what a press closes and what the counter holds. The prompt's state is one integer in
// Platform::Settings, which outlives the test object, so the key is deleted both before and after
// each test. TrigShopReview() runs one frame before it looks for the prompt. Its result therefore
// tells whether that trigger opened it, provided the previous prompt was closed first.
class FarewellTest : public RoadTest {
public:
    FarewellTest() {
        StartUI();
        Platform::Settings::DeleteKey(CareerTexts::ReviewRateCounterKey);
        RatingPromptManager::Instance().SetReviewWindow(std::make_shared<ReviewRateWindow>());
    }
    // The review trigger: true when the prompt opened.
    bool TrigShopReview() {
        RatingPromptManager::Instance().TrigShopReview();
        engine.Frame();
        return IsOpen("ReviewRateUI");
    }
    ~FarewellTest() override { Platform::Settings::DeleteKey(CareerTexts::ReviewRateCounterKey); }
    static int Counter() { return Platform::Settings::GetInt(CareerTexts::ReviewRateCounterKey, 0); }
};

TEST_F(FarewellTest, TheCloseButtonComesAfterTheTypedFarewellAndLeadsBackClosingEverything) {
    UIController::Instance().ShowPanel<RetireUI>();
    RetireUI& screen = *UIController::Instance().GetPanel<RetireUI>();
    EXPECT_NEAR(screen.CloseShownAt(40), 8.75, 1e-6);  // the timings are single precision

    const std::size_t characters = UIUtil::Local(ScreenTexts::KeyFarewell).size();  // the shipped text is ASCII
    // The two advances bracket the moment: 0.1 before it the button must be hidden, and 0.2 later,
    // 0.1 past it, shown.
    driver.Advance(screen.CloseShownAt(characters) - 0.1);
    EXPECT_FALSE(IsOpen("RetireUI/closeButton"));
    driver.Advance(0.2);
    EXPECT_TRUE(IsOpen("RetireUI/closeButton"));
    EXPECT_EQ(driver.ReadText("RetireUI/messagePanel/tipText"), UIUtil::Local(ScreenTexts::KeyFarewell));

    // A second window lies open so that the close has more than its own screen to take down.
    UIController::Instance().OpenWindow<ConfirmUI>(std::make_shared<ConfirmUIProperties>("x", false, false, false));
    driver.Advance(0.5);
    auto& close = screen.closeButton->onClick;
    close.Raise();
    close.Raise();  // a double tap acts once
    engine.Frame();
    EXPECT_FALSE(IsOpen("RetireUI"));
    EXPECT_FALSE(IsOpen("ConfirmUI"));

    // A second showing plays the scene afresh.
    UIController::Instance().ShowPanel<RetireUI>();
    // Only one frame has passed, so a button visible here would be left over from the first
    // showing.
    engine.Frame();
    EXPECT_FALSE(IsOpen("RetireUI/closeButton"));
}

TEST_F(FarewellTest, AFirstCloseLetsThePromptComeOnceMoreAndAnAnswerEndsIt) {
    ASSERT_TRUE(TrigShopReview());
    driver.Advance(0.5);
    Press("ReviewRateUI/Panel/closeBtn");
    EXPECT_EQ(Counter(), 1);
    ASSERT_TRUE(TrigShopReview());
    driver.Advance(0.5);
    Press("ReviewRateUI/Panel/closeBtn");
    EXPECT_EQ(Counter(), 2);
    // Two closes took the counter from 0 to 2, and at 2 the trigger opens nothing.
    EXPECT_FALSE(TrigShopReview());
    EXPECT_EQ(services->reviewRequests, 0);

    Platform::Settings::DeleteKey(CareerTexts::ReviewRateCounterKey);
    ASSERT_TRUE(TrigShopReview());
    driver.Advance(0.5);
    Press("ReviewRateUI/Panel/likeBtn");
    // An answer jumps straight to 99 instead of adding 1, so one answer is enough to stop the
    // prompt.
    EXPECT_EQ(Counter(), 99);
    EXPECT_EQ(services->reviewRequests, 1);
    EXPECT_FALSE(TrigShopReview());

    Platform::Settings::DeleteKey(CareerTexts::ReviewRateCounterKey);
    ASSERT_TRUE(TrigShopReview());
    driver.Advance(0.5);
    Press("ReviewRateUI/Panel/dislikeBtn");
    EXPECT_EQ(Counter(), 99);
    EXPECT_FALSE(TrigShopReview());
}

}  // namespace
}  // namespace Pellagon::Testing

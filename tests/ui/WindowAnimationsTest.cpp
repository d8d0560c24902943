// The window in-transition, the screens' entrance components and the two entrance helpers.
#include "AnimTestFixture.h"
#include "ShellTestFixture.h"

#include "platform/tween/TweenEngine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/shell/anim/UIAnimUtil.h"
#include "ui/shell/anim/WindowFX.h"
#include "ui/shell/anim/screens/HonorGetUIAnim.h"
#include "ui/shell/anim/screens/MainUIAnim.h"
#include "ui/shell/anim/screens/TrainUIAnim.h"
#include "ui/shell/anim/screens/ObtainItemsUIAnim.h"
#include "ui/shell/anim/screens/SelectRoleUIAnim.h"

#include <optional>

namespace Pellagon::Testing {
namespace {

using Platform::GameObject;
using Platform::UI::Button;
using Platform::UI::RectOf;

class WindowAnimationsTest : public AnimTest {
public:
    GameObject& window = Box("window").Object();
    WindowFX& fx = window.AddComponent<WindowFX>();
    // Empty means that the action has not run; otherwise it holds the value of now at the moment
    // it did.
    std::optional<double> finishedAt;
    double now = 0;

    Button& AddButton(const std::string& name) {
        Button& button = Box(name, &window).Object().AddComponent<Button>();
        fx.buttons.push_back(&button);
        return button;
    }
    // The action captures this fixture and reads now when it runs, so a test that opens twice
    // resets both fields in between.
    void Open() {
        fx.Animate(RectOf(window), [this] { finishedAt = now; });
    }
    // Runs frames, noting the time of each.
    void Step(double seconds) {
        // Rounding gives the nearest whole number of frames; cutting off could lose one to
        // floating-point error.
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
            // The clock moves before the frame runs, so an action called inside the frame reads
            // that frame's own time.
            now += kFrame;
            engine.Frame();
        }
    }
    // The object must already have a CanvasGroup, which a button or row gets from being staged;
    // there is no null check.
    static float Alpha(GameObject& object) { return object.GetComponent<Platform::UI::CanvasGroup>()->alpha; }
};

// Without buttons the action comes at 0.2 s. Three buttons add 0.1 s each, 0.2 + 3 * 0.1 = 0.5,
// and the tolerance grows to three times 0.015 because lateness adds up over the waits.
TEST_F(WindowAnimationsTest, TheActionRunsAfterTheStagedButtons) {
    Open();
    Step(0.6);
    ASSERT_TRUE(finishedAt);
    EXPECT_NEAR(*finishedAt, 0.2, 0.015) << "no button: showTime alone";
    EXPECT_FALSE(fx.IsPlaying());

    for (const char* name : {"a", "b", "c"})
        AddButton(name);
    finishedAt.reset();
    now = 0;
    Open();
    Step(1.0);
    ASSERT_TRUE(finishedAt);
    EXPECT_NEAR(*finishedAt, 0.5, 0.045) << "each wait ends on a frame, up to a frame late";
    for (Button* button : fx.buttons) {
        EXPECT_TRUE(button->interactable);
        EXPECT_FLOAT_EQ(Alpha(button->Object()), 1);
    }
}

// The second call is dropped together with its action, not queued, and the first opening finishes
// as if nothing had happened.
TEST_F(WindowAnimationsTest, AnOpeningInProgressIgnoresASecondOne) {
    Open();
    Step(0.1);
    bool second = false;
    fx.Animate(RectOf(window), [&] { second = true; });
    Step(0.5);
    EXPECT_TRUE(finishedAt);
    EXPECT_FALSE(second);
}

// Which buttons are staged is settled when the opening starts.
TEST_F(WindowAnimationsTest, AButtonInactiveAtTheStartIsNotStaged) {
    Button& shown = AddButton("shown");
    Button& hidden = AddButton("hidden");
    hidden.Object().SetActive(false);
    Open();
    EXPECT_FALSE(shown.interactable);
    // Activated too late to join: the button stays interactable, gets no CanvasGroup and adds no
    // wait, so the end comes at 0.2 + 0.1 = 0.3 s.
    hidden.Object().SetActive(true);
    Step(0.1);
    EXPECT_TRUE(hidden.interactable);
    EXPECT_EQ(hidden.Object().GetComponent<Platform::UI::CanvasGroup>(), nullptr);
    Step(0.5);
    EXPECT_NEAR(*finishedAt, 0.3, 0.025) << "one staged button";
}

// Closing in the middle loses the action for good; activating the window again does not run it
// late.
TEST_F(WindowAnimationsTest, DeactivationClearsTheOpeningWithoutItsAction) {
    Open();
    Step(0.1);
    window.SetActive(false);
    EXPECT_FALSE(fx.IsPlaying());
    window.SetActive(true);
    Step(0.5);
    EXPECT_FALSE(finishedAt);
}

TEST_F(WindowAnimationsTest, RewardRowsFadeInByTheirIndexWhateverIsBeforeThem) {
    auto& anim = window.AddComponent<ObtainItemsUIAnim>();
    anim.itemsParent = &Box("items", &window);
    std::vector<GameObject*> rows;
    for (int i = 0; i < 5; ++i)
        rows.push_back(&Box("row", &anim.itemsParent->Object()).Object());
    // The inactive row keeps its place in the timing. If the others closed up, row 3 would start
    // when row 2 does, and row 2 is already visible at 0.79 s.
    rows[1]->SetActive(false);
    anim.ShowAnim();
    EXPECT_EQ(rows[1]->GetComponent<Platform::UI::CanvasGroup>(), nullptr) << "an inactive row is left alone";
    Step(0.79);
    EXPECT_FLOAT_EQ(Alpha(*rows[3]), 0);
    EXPECT_GT(Alpha(*rows[2]), 0);
    // Row 3 starts between 0.79 and 0.84 s, so these two steps bracket the moment.
    Step(0.05);
    EXPECT_GT(Alpha(*rows[3]), 0);
    Step(0.5);
    // Row 1 is left out because it has no CanvasGroup for Alpha to read.
    for (int i : {0, 2, 3, 4})
        EXPECT_FLOAT_EQ(Alpha(*rows[i]), 1) << i;
}

TEST_F(WindowAnimationsTest, InfoLinesRunTheActionWhenTheLastLineStartsItsFlip) {
    auto& anim = window.AddComponent<SelectRoleUIAnim>();
    for (int i = 0; i < 5; ++i)
        anim.lines.push_back(&Box("line", &window));
    // Even with its last line inactive the animation must still run the action, or a caller
    // waiting for it would never go on.
    anim.lines.back()->Object().SetActive(false);
    anim.PlayInfoShowAnim([this] { finishedAt = now; });
    Step(0.5);
    ASSERT_TRUE(finishedAt);
    EXPECT_NEAR(*finishedAt, 0.2, 0.015);
    EXPECT_FLOAT_EQ(anim.lines.back()->LocalScale().y, 1) << "the inactive line is not flipped";
    EXPECT_FLOAT_EQ(anim.lines[0]->LocalScale().y, 1);
}

TEST_F(WindowAnimationsTest, TheTickerScrollsOnlyAMessageAsWideAsTheStrip) {
    auto& anim = window.AddComponent<MainUIAnim>();
    anim.message = &Box("message", &window);
    anim.message->Object().AddComponent<Platform::UI::Text>().SetText("0123456789");
    // One unit below the 490 at which scrolling begins, so the message stays at 0.
    anim.message->SetSizeDelta({489, 40});
    anim.PlayGlobalMessageAnim();
    Step(1);
    EXPECT_FLOAT_EQ(anim.message->AnchoredPosition().x, 0);
    anim.message->SetSizeDelta({490, 40});
    anim.PlayGlobalMessageAnim();
    // 980 units in 5 s are 196 a second, so after 2.5 s the message crosses 0. At 5.1 s a new pass
    // has run 0.1 s and stands near 490 - 20 = 470.
    Step(2.5);
    EXPECT_NEAR(anim.message->AnchoredPosition().x, 0, 2) << "halfway of 490 to -490 in 5 s";
    Step(2.6);
    EXPECT_GT(anim.message->AnchoredPosition().x, 400) << "a new pass starts back at 490";
}

TEST_F(WindowAnimationsTest, APopInWaitsTwiceItsDelay) {
    GameObject& badge = Box("badge").Object();
    // A delay of 0.5 waits 1.0 s. The 0.3 s pop then overshoots to 1.2 at 1.2 s and settles on 1
    // at 1.3 s, which is why the steps stop at 0.98, 1.2 and 1.32.
    UIAnimUtil::ShowScaleShowAnim(badge, 0.3f, 0.5f);
    auto scale = [&] { return RectOf(badge).LocalScale().x; };
    Step(0.98);
    EXPECT_FLOAT_EQ(scale(), 0);
    Step(0.22);  // 1.2 s
    EXPECT_NEAR(scale(), 1.2f, 0.01f);
    Step(0.12);
    EXPECT_FLOAT_EQ(scale(), 1);
}

TEST_F(WindowAnimationsTest, ABottomButtonStillMovingIsNotStartedAgain) {
    Button& button = Box("bottom").Object().AddComponent<Button>();
    auto& rect = RectOf(button.Object());
    rect.SetLocalPosition({0, 100, 0});
    UIAnimUtil::FadeShowBottomBtn(button, 0, 0.5f);
    Step(0.25);
    float midway = rect.LocalPosition().y;
    ASSERT_LT(midway, 100);
    // Started again, the entrance would take the halfway position as its resting place and leave
    // the button below 100.
    UIAnimUtil::FadeShowBottomBtn(button, 0, 0.5f);
    Step(0.5);
    EXPECT_FLOAT_EQ(rect.LocalPosition().y, 100) << "the first entrance ends where it began";
}

class StagedWindowTest : public ShellTest {};

// Here the real frame drives the entrance from a template, which shows that the window counts as
// visible only once the in-transition has reported its end.
TEST_F(StagedWindowTest, TheFrameOpensAWindowThroughItsStagedEntrance) {
    UIFrame& frame = MakeFrame();
    frame.ShowScreen("StagedWindow");
    auto& window = Screen<TestWindow>(frame, "StagedWindow");
    // The panel inside the window is what gets scaled, so its size is checked and not the
    // window's.
    GameObject& panel = *window.Object().Find("Panel");
    Button& ok = *window.Object().Find("Panel/okBtn")->GetComponent<Button>();
    EXPECT_FALSE(ok.interactable);
    driver.Advance(0.1);
    EXPECT_GT(RectOf(panel).LocalScale().x, 0.5f);
    EXPECT_LT(RectOf(panel).LocalScale().x, 1);
    EXPECT_FALSE(window.IsVisible()) << "the in-transition is still running";
    driver.Advance(0.6);
    EXPECT_TRUE(ok.interactable);
    EXPECT_FLOAT_EQ(RectOf(panel).LocalScale().x, 1);
    EXPECT_TRUE(window.IsVisible());
    EXPECT_FALSE(window.Object().GetComponent<WindowFX>()->IsPlaying());
}

class ScreenAnimTemplatesTest : public ShellTest {
public:
    // The templates name shell components, so these types must be registered before Load builds a
    // row.
    ScreenAnimTemplatesTest() { UIFramework::RegisterShellComponents(); }
    GameObject& Load(std::string_view id) {
        auto made = Platform::UI::UITemplates::LoadRow(engine.ActiveScene(), id);
        // The errors are kept for the test to judge, because one template is expected to load with
        // one. A null root would still be dereferenced below, as the EXPECT does not stop the
        // method.
        errors = made.errors;
        EXPECT_NE(made.root, nullptr) << id;
        return *made.root;
    }
    std::vector<std::string> errors;
};

TEST_F(ScreenAnimTemplatesTest, TheHonourEntranceSkipsAMissingElementAndEndsInPlace) {
    GameObject& popup = Load("HonorPopup");
    ASSERT_EQ(errors.size(), 1u) << "the missing light line is the toolkit's load error";
    EXPECT_NE(errors[0].find("missing"), std::string::npos) << errors[0];
    auto& anim = *popup.GetComponent<HonorGetUIAnim>();
    EXPECT_EQ(anim.lightLineBg, nullptr);
    // The call must pass over the null light line and still set the other elements to their first
    // poses at once: the checks below run before a frame does.
    anim.PlayShowAnim();
    auto& title = RectOf(*popup.Find("title"));
    EXPECT_FLOAT_EQ(title.AnchoredPosition().x, 720);
    EXPECT_FLOAT_EQ(RectOf(*popup.Find("bg")).LocalScale().y, 0);
    EXPECT_FLOAT_EQ(RectOf(*popup.Find("trophyBg")).RotationZ(), 60);
    driver.Advance(0.25);
    EXPECT_GT(RectOf(*popup.Find("bg")).LocalScale().y, 0);
    EXPECT_FLOAT_EQ(popup.Find("nameBg")->GetComponent<Platform::UI::CanvasGroup>()->alpha, 0) << "waits until 0.5 s";
    // 1.05 s in all, after which each checked element stands at its laid-out place, size and
    // alpha.
    driver.Advance(0.8);
    EXPECT_FLOAT_EQ(title.AnchoredPosition().x, 6);
    EXPECT_FLOAT_EQ(RectOf(*popup.Find("bg")).LocalScale().y, 1);
    EXPECT_NEAR(RectOf(*popup.Find("trophyBg")).RotationZ(), 0, 1e-3);
    EXPECT_FLOAT_EQ(RectOf(*popup.Find("trophyBg/trophyIcon")).LocalScale().x, 1);
    EXPECT_FLOAT_EQ(popup.Find("trophyBg/trophyIcon")->GetComponent<Platform::UI::Image>()->color.a, 1);
    EXPECT_FLOAT_EQ(popup.Find("nameBg")->GetComponent<Platform::UI::CanvasGroup>()->alpha, 1);
}

// A personal-training row as the training screen will hold it.
class FakeTrainRow : public Platform::Component, public IPersonalTrainRowAnim {
public:
    // Keeps each delay it is given, so a test sees both the value and how many times the row was
    // started.
    std::vector<float> delays;
    void PlayShowAnim(float delay) override { delays.push_back(delay); }
};

TEST_F(ScreenAnimTemplatesTest, TheTrainingEntranceUnfoldsItsBlocksAndStartsEveryRow) {
    GameObject& panel = Load("TrainPanel");
    EXPECT_TRUE(errors.empty());
    auto& anim = *panel.GetComponent<TrainUIAnim>();
    auto& first = panel.AddChild("row1").AddComponent<FakeTrainRow>();
    auto& second = panel.AddChild("row2").AddComponent<FakeTrainRow>();
    // The gap in the middle checks that an empty slot is skipped without stopping the rows behind
    // it. Both rows get the same delay of 0.1 and are not staggered here.
    anim.personTrainItem = {&first, nullptr, &second};
    anim.PlayShowAnim();
    EXPECT_EQ(first.delays, std::vector<float>{0.1f});
    EXPECT_EQ(second.delays, std::vector<float>{0.1f});
    auto& special = RectOf(*panel.Find("specialBg"));
    // Just the width folds to 0; the height keeps its 90 throughout.
    EXPECT_EQ(special.Size(), (Platform::Vector2{0, 90}));
    driver.Advance(0.35);
    EXPECT_FLOAT_EQ(special.Size().x, 0) << "unfolds from 0.38 s";
    // 1.07 s in all: the block has unfolded to its full width of 571 and the other parts have come
    // to rest.
    driver.Advance(0.72);
    EXPECT_EQ(special.Size(), (Platform::Vector2{571, 90}));
    EXPECT_NEAR(RectOf(*panel.Find("normal")).AnchoredPosition().y, -392.7f, 1e-3);
    EXPECT_FLOAT_EQ(panel.Find("days")->GetComponent<Platform::UI::CanvasGroup>()->alpha, 1);
}

}  // namespace
}  // namespace Pellagon::Testing

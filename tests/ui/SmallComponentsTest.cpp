// The small components: tab toggles with two looks, rewarded-video buttons, light switches,
// alpha hit tests and forwarded drags.
#include "AnimTestFixture.h"

#include "fakes/ScopedFill.h"
#include "fakes/UIFakes.h"
#include "platform/ui/Image.h"
#include "ui/shell/widgets/ActiveToggle.h"
#include "ui/shell/widgets/AlphaTestImage.h"
#include "ui/shell/widgets/DarkLightItem.h"
#include "ui/shell/widgets/DragActionComponent.h"
#include "ui/shell/widgets/VideoBtn.h"

namespace Pellagon::Testing {
namespace {

using Platform::GameObject;
using Platform::UI::PointerEventData;

// Checks small widgets one at a time on plain objects, with their fields and callbacks filled in
// by the test instead of a template. The video tests replace the reward ads port through a
// ScopedFill and read the requests and rewards that the fake has kept. Where a component acts on
// activation, the object is switched off, fitted out and switched on again, so that activation
// finds its parts in place. The drag test calls the event methods directly with hand-made pointer
// data.
class SmallComponentsTest : public AnimTest {
public:
    GameObject& Object(const std::string& name) { return Box(name).Object(); }
};

TEST_F(SmallComponentsTest, AVideoButtonAsksOncePerHandlerUnlessItsCheckSaysNo) {
    ScopedFill<FakeRewardAds> ads{UIPorts::RewardAds};
    auto& button = Object("video").AddComponent<VideoBtn>();
    int rewards = 0;
    bool allowed = false;
    // The check captures the flag by reference, so its answer can change after the callback is
    // set.
    button.InitCallback(VideoAdPlacement::MATCH_CD, [&] { ++rewards; }, [&] { return allowed; });
    button.Press();
    EXPECT_TRUE(ads->requests.empty()) << "the check said no";

    allowed = true;
    // A second call adds a handler and keeps the first. The one press below therefore makes two
    // requests: the first handler asks its check again at the press, and by now the answer is yes.
    button.InitCallback(VideoAdPlacement::MATCH_CD, [&] { ++rewards; }, [&] { return allowed; });
    button.Press();
    EXPECT_EQ(ads->requests, (std::vector{VideoAdPlacement::MATCH_CD, VideoAdPlacement::MATCH_CD}));
    EXPECT_EQ(rewards, 0) << "nothing before the video is watched";
    // Plays the end of the first video only, so one of the two requests pays out.
    ads->rewards.front()();
    EXPECT_EQ(rewards, 1);

    button.RemoveListener();
    // Removing twice must be harmless. The request count staying at 2 shows that both handlers are
    // gone.
    button.RemoveListener();
    button.Press();
    EXPECT_EQ(ads->requests.size(), 2u);
}

TEST_F(SmallComponentsTest, AVideoButtonWithoutAdsOnlyWarns) {
    // The port is filled with null, so there is no ad service while this test runs.
    ScopedFill<FakeRewardAds> none{UIPorts::RewardAds, nullptr};
    auto& button = Object("video").AddComponent<VideoBtn>();
    int rewards = 0;
    button.InitCallback(VideoAdPlacement::TRAIN_DOUBLE, [&] { ++rewards; });
    auto before = Platform::EngineLog::WarningCount();
    button.Press();
    EXPECT_EQ(Platform::EngineLog::WarningCount(), before + 1);
    EXPECT_EQ(rewards, 0);
}

TEST_F(SmallComponentsTest, AnObjectInBothListsFollowsTheLightList) {
    auto& item = Object("switch").AddComponent<DarkLightItem>();
    GameObject &dark = Object("dark"), &light = Object("light"), &both = Object("both");
    // The null entry must be skipped. An object in both lists is first set by the dark rule and
    // ends as the light rule says: on with the light, off without it.
    item.darkList = {&dark, &both, nullptr};
    item.LightList = {&light, &both};
    item.SetLight(true);
    EXPECT_FALSE(dark.ActiveSelf());
    EXPECT_TRUE(light.ActiveSelf());
    EXPECT_TRUE(both.ActiveSelf());
    item.SetLight(false);
    EXPECT_TRUE(dark.ActiveSelf());
    EXPECT_FALSE(light.ActiveSelf());
    EXPECT_FALSE(both.ActiveSelf());
}

TEST_F(SmallComponentsTest, AToggleShowsItsLooksAndCaptionsAllItsLabels) {
    GameObject& tab = Object("tab");
    // Kept inactive until the light object and the labels are set, because the look is applied on
    // activation.
    tab.SetActive(false);
    auto& toggle = tab.AddComponent<ActiveToggle>();
    GameObject& light = Object("light");
    toggle.lightObject = &light;
    auto& first = Object("first").AddComponent<Platform::UI::Text>();
    // SetText has to pass over the null label and still caption the first.
    toggle.textList = {&first, nullptr};
    tab.SetActive(true);
    EXPECT_FALSE(light.ActiveSelf()) << "off, and no dark object to show";
    toggle.SetIsOn(true);
    EXPECT_TRUE(light.ActiveSelf());
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_TRUE(light.ActiveSelf()) << "an unnotified change waits for the next activation";
    tab.SetActive(false);
    tab.SetActive(true);
    EXPECT_FALSE(light.ActiveSelf());
    toggle.SetText("East");
    EXPECT_EQ(first.GetText(), "East");
}

TEST_F(SmallComponentsTest, ImagesLetTouchesThroughTheirClearPixels) {
    GameObject& icon = Object("icon");
    icon.SetActive(false);
    auto& image = icon.AddComponent<Platform::UI::Image>();
    icon.AddComponent<AlphaTestImage>();
    icon.SetActive(true);
    EXPECT_FLOAT_EQ(image.alphaHitTestMinimumThreshold, 0.1f);
}

TEST_F(SmallComponentsTest, DragsReachTheActionsWhileEnabledAndABrokenDragIsForgotten) {
    auto& drag = Object("handle").AddComponent<DragActionComponent>();
    std::vector<std::string> calls;
    drag.DragBeginAction = [&](PointerEventData&) { calls.push_back("begin"); };
    drag.DragMoveAction = [&](PointerEventData&) { calls.push_back("move"); };
    PointerEventData data;
    data.dragging = true;
    // Names the handle as the dragged object, as during a real drag, so that the break has
    // something to clear.
    data.pointerDrag = &drag.Object();
    drag.OnBeginDrag(data);
    // While disabled the component forwards no moves, so "begin" stays the only call.
    drag.SetEnabled(false);
    drag.OnDrag(data);
    EXPECT_EQ(calls, std::vector<std::string>{"begin"});
    EXPECT_TRUE(drag.IsDragging()) << "the kept drag outlives the switch";
    // The component clears the very event data it was given at the start, so that data must
    // outlive the drag.
    drag.BreakDrag();
    EXPECT_FALSE(drag.IsDragging());
    EXPECT_EQ(data.pointerDrag, nullptr);
    EXPECT_FALSE(data.dragging);
    // With no drag kept, another break must do nothing.
    drag.BreakDrag();
}

}  // namespace
}  // namespace Pellagon::Testing

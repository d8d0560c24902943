// Tab toggles of a tabbed screen, and the bottom bar's navigation button.
#include "ShellTestFixture.h"

#include "platform/tween/TweenEngine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/shell/widgets/ITogglePanel.h"
#include "ui/shell/widgets/NavigationBtnItem.h"

namespace Pellagon::Testing {
namespace {

using Platform::UI::RectOf;
using Platform::UI::Toggle;

// Three tabs, 10, 20 and 30, the second selected on showing.
class ThreeTabs : public ITogglePanel {
public:
    // Records the page changes in order, with the flag that tells the initial selection from a
    // later switch.
    std::vector<std::pair<int, bool>> changes;
    int GetInitToggleType() override { return 20; }
    std::vector<int> GetEnumValues() override { return {10, 20, 30}; }
    std::string GetToggleName(int toggleType) override { return "tab " + std::to_string(toggleType); }
    void ChangePanel(int toggleType, bool isInit) override { changes.emplace_back(toggleType, isInit); }
};

class TabsAndNavigationTest : public ShellTest {
public:
    // Builds the object layout the tab code looks up by name: a dark and a light background, each
    // with a "Name" label. Without looks the toggle is bare, for the error case.
    Toggle& MakeToggle(const std::string& name, bool withLooks = true) {
        GameObject& object = engine.ActiveScene().CreateObject(name);
        RectOf(object);
        if (withLooks)
            for (const char* look : {"DarkBg", "LightBg"})
                object.AddChild(look).AddChild("Name").AddComponent<Platform::UI::Text>();
        return object.AddComponent<Toggle>();
    }
    static std::string Caption(Toggle& toggle, const char* look) {
        return toggle.Object().Find(std::string(look) + "/Name")->GetComponent<Platform::UI::Text>()->GetText();
    }
    static bool LightShown(Toggle& toggle) { return toggle.Object().FindChild("LightBg")->ActiveSelf(); }
    static bool DarkShown(Toggle& toggle) { return toggle.Object().FindChild("DarkBg")->ActiveSelf(); }

    // gtest makes a new fixture for every test, so the map starts empty and the record of changes
    // too.
    ThreeTabs tabs;
    ITogglePanel::ToggleDict dict;
};

TEST_F(TabsAndNavigationTest, FewerTogglesThanTabsMapOnlyThoseAndAnExistingEntryIsKept) {
    Toggle& first = MakeToggle("first");
    Toggle& second = MakeToggle("second");
    Toggle& kept = MakeToggle("kept");
    // Tab 20 is taken beforehand by a toggle that is not in the list passed below.
    dict[20] = &kept;
    // Toggles and tab values are paired by position: the first with 10, the second with 20, and 30
    // finds no toggle. As 20 already has an entry, the second toggle gets its caption but no place
    // in the map.
    tabs.InitToggleDict(dict, {&first, &second});
    ASSERT_EQ(dict.size(), 2u);
    EXPECT_EQ(dict.at(10), &first);
    EXPECT_EQ(dict.at(20), &kept);
    EXPECT_FALSE(dict.contains(30));
    EXPECT_EQ(Caption(first, "DarkBg"), "tab 10");
    EXPECT_EQ(Caption(second, "LightBg"), "tab 20");  // the toggle at the slot is captioned all the same
}

TEST_F(TabsAndNavigationTest, TheInitialTabIsOnAndSwitchingTabsChangesThePage) {
    std::vector<Toggle*> toggles{&MakeToggle("a"), &MakeToggle("b"), &MakeToggle("c")};
    tabs.InitToggleDict(dict, toggles);
    // Runs before the listeners are added, and the initial page is still opened exactly once,
    // marked as initial.
    tabs.InitToggleSelect(dict);
    EXPECT_EQ(tabs.changes, (std::vector<std::pair<int, bool>>{{20, true}}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(toggles[i]->IsOn(), i == 1) << i;
        EXPECT_EQ(LightShown(*toggles[i]), i == 1) << i;
        EXPECT_EQ(DarkShown(*toggles[i]), i != 1) << i;
    }

    tabs.AddToggleListeners(dict);
    // Switching a tab off must update its look without changing the page; only the tab switched on
    // adds an entry.
    toggles[1]->SetIsOn(false);
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(tabs.changes, (std::vector<std::pair<int, bool>>{{20, true}, {30, false}}));
    EXPECT_TRUE(LightShown(*toggles[2]));
    EXPECT_TRUE(DarkShown(*toggles[1]));

    tabs.RemoveToggleListeners(dict);
    // Without listeners the toggle still turns on, but no page change is recorded.
    toggles[0]->SetIsOn(true);
    EXPECT_EQ(tabs.changes.size(), 2u);
}

TEST_F(TabsAndNavigationTest, AToggleWithoutItsPartsIsNamedInTheError) {
    Toggle& bare = MakeToggle("bare", false);
    const auto errors = Errors();
    tabs.InitToggleDict(dict, {&bare});
    EXPECT_TRUE(Logged({"bare", "DarkBg/Name"}));
    // Called directly on the bare toggle to reach the second error. The first message contains
    // "DarkBg" as well, so it is the count of two that shows both calls reported.
    ITogglePanel::SetToggleLook(bare, true);
    EXPECT_TRUE(Logged({"bare", "DarkBg"}));
    EXPECT_EQ(Errors(), errors + 2);
}

// Tests the navigation button on hand-built objects, with real frames run so that its tweens
// advance.
class NavigationBtnItemTest : public ShellTest {
public:
    // Button and highlight both start at 152 by 132, the narrow size from which selecting widens
    // the highlight to 200.
    NavigationBtnItem& MakeButton() {
        GameObject& root = engine.ActiveScene().CreateObject("nav");
        RectOf(root).SetSize({152, 132});
        NavigationBtnItem& item = root.AddComponent<NavigationBtnItem>();
        item.selectObj = &root.AddChild("select");
        item.unSelectObj = &root.AddChild("unselect");
        GameObject& highlight = root.AddChild("highlight");
        RectOf(highlight).SetSize({152, 132});
        item.selImg = &highlight.AddComponent<Platform::UI::Image>();
        item.selBtn = &root.AddComponent<Platform::UI::Button>();
        return item;
    }
    // Runs whole frames until the time has passed, so it may overshoot by part of a frame. Checks
    // in the middle of an animation therefore use bounds, not exact values.
    void Run(double seconds) {
        for (double until = engine.Time() + seconds; engine.Time() < until;)
            engine.Frame();
    }
    static Platform::UI::Vec2 HighlightSize(NavigationBtnItem& item) { return RectOf(item.selImg->Object()).Size(); }
};

TEST_F(NavigationBtnItemTest, SelectingWithoutAnimationStopsARunningOneAtTheSelectedLook) {
    NavigationBtnItem& item = MakeButton();
    // Starts from the deselected look, where the highlight is hidden and the button can be
    // pressed.
    item.SetSelect(false);
    EXPECT_FALSE(item.selImg->Object().ActiveSelf());
    EXPECT_TRUE(item.selBtn->interactable);

    item.SetSelect(true, true);
    // 0.1 s is short enough to catch the animation in progress, with the highlight not yet at its
    // full width.
    Run(0.1);
    EXPECT_TRUE(item.selSeq.IsPlaying());
    EXPECT_LT(HighlightSize(item).x, 200);
    // The call without animation must end the running sequence as well as set the final look. A
    // sequence left alive would go on writing width and colour in later frames.
    item.SetSelect(true);
    EXPECT_FALSE(item.selSeq.IsActive());
    EXPECT_EQ(HighlightSize(item), (Platform::UI::Vec2{200, 132}));
    EXPECT_FLOAT_EQ(item.selImg->GetColor().a, 1);
    EXPECT_TRUE(item.IsSelect());
    // A selected button does not take presses, so the open tab cannot be chosen again.
    EXPECT_FALSE(item.selBtn->interactable);
    EXPECT_TRUE(item.selectObj->ActiveSelf());
    EXPECT_FALSE(item.unSelectObj->ActiveSelf());
}

TEST_F(NavigationBtnItemTest, TheSelectAndDeselectAnimationsGrowAndShrinkTheHighlight) {
    NavigationBtnItem& item = MakeButton();
    item.SetSelect(false);
    item.SetSelect(true, true);
    // Longer than the select animation, so the highlight has reached its final size and is opaque.
    Run(0.35);
    EXPECT_EQ(HighlightSize(item), (Platform::UI::Vec2{200, 132}));
    EXPECT_FLOAT_EQ(item.selImg->GetColor().a, 1);

    item.SetSelect(false, true);
    // Fading and shrinking run side by side with different lengths; at 0.15 s the first is over
    // and the second is not.
    Run(0.15);
    EXPECT_FLOAT_EQ(item.selImg->GetColor().a, 0);  // faded in 0.1 s
    EXPECT_GT(HighlightSize(item).x, 152);          // still shrinking
    // 0.35 s in all, enough for the shrinking to end and the highlight to be switched off.
    Run(0.2);
    EXPECT_EQ(HighlightSize(item), (Platform::UI::Vec2{152, 132}));
    EXPECT_FALSE(item.selImg->Object().ActiveSelf());  // the finished select animation is kept, not playing

    item.SetSelect(true, true);  // restarts the kept animation from transparent and narrow
    // One frame is enough to tell a restart from a leftover: a sequence still at its end would
    // show the highlight opaque.
    engine.Frame();
    EXPECT_LT(item.selImg->GetColor().a, 0.5f);
    EXPECT_TRUE(item.selImg->Object().ActiveSelf());
}

TEST_F(NavigationBtnItemTest, PositionAndWidthMoveAtOnceOrOverAThirdOfASecond) {
    NavigationBtnItem& item = MakeButton();
    // Without the second argument the value is set at once, so it can be checked before a frame
    // has run.
    item.SetBtnXPos(40);
    item.SetBtnWidth(180);
    EXPECT_FLOAT_EQ(RectOf(item.Object()).AnchoredPosition().x, 40);
    EXPECT_FLOAT_EQ(RectOf(item.Object()).Size().x, 180);
    // Both tweens start together, the position from 40 and the width from 180. At 0.15 s the
    // position is still on its way; at 0.35 s, just past a third of a second, both have arrived.
    item.SetBtnXPos(100, true);
    item.SetBtnWidth(200, true);
    Run(0.15);
    EXPECT_LT(RectOf(item.Object()).AnchoredPosition().x, 100);
    Run(0.2);
    EXPECT_FLOAT_EQ(RectOf(item.Object()).AnchoredPosition().x, 100);
    EXPECT_FLOAT_EQ(RectOf(item.Object()).Size().x, 200);
}

}  // namespace
}  // namespace Pellagon::Testing

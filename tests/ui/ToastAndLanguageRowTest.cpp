// The toast line's states and timings, and the settings screen's language row.
#include "ShellTestFixture.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/shell/widgets/SelectLangItem.h"
#include "ui/shell/widgets/TipItem.h"

namespace Pellagon::Testing {
namespace {

using Platform::UI::RectOf;
using State = TipItem::AnimState;

// Each test plays real TipItem or SelectLangItem objects on the engine's own frames, so timings
// are read from engine time and not from a fake clock.
class ToastAndLanguageRowTest : public ShellTest {
public:
    // The CanvasGroup sits on the "visual" child, not on the row, because Alpha looks it up on the
    // object behind tipItem. The text hangs below the same child, so it moves and scales with it.
    TipItem& MakeTip(const std::string& name) {
        GameObject& row = engine.ActiveScene().CreateObject(name);
        RectOf(row);
        GameObject& visual = row.AddChild("visual");
        visual.AddComponent<Platform::UI::CanvasGroup>();
        TipItem& tip = row.AddComponent<TipItem>();
        tip.tipItem = &RectOf(visual);
        tip.tipText = &visual.AddChild("text").AddComponent<Platform::UI::Text>();
        return tip;
    }
    // Seconds count from the fixture's start, not from the previous call: RunUntil(0.2) and then
    // RunUntil(0.45) runs 0.25 s more. The 1e-9 slack keeps rounding in the summed 0.01 s steps
    // from adding one frame too many.
    void RunUntil(double seconds) {
        engine.SetFixedFrameTime(0.01);
        while (engine.Time() < start + seconds - 1e-9)
            engine.Frame();
    }
    static float Alpha(TipItem& tip) { return tip.tipItem->Object().GetComponent<Platform::UI::CanvasGroup>()->alpha; }

    double start = engine.Time();
    std::vector<std::string> ended;
};

TEST_F(ToastAndLanguageRowTest, ATipPopsInStaysAndLeavesAtItsTimes) {
    TipItem& tip = MakeTip("tip");
    tip.SetData("Saved");
    EXPECT_EQ(tip.tipText->GetText(), "Saved");
    tip.PlayAnim([&](TipItem& item) { ended.push_back(item.Object().Name()); });
    EXPECT_EQ(tip.animState, State::Waiting);
    EXPECT_FLOAT_EQ(tip.tipItem->LocalScale().x, 0.7f);

    RunUntil(0.32);
    EXPECT_NEAR(tip.tipItem->LocalScale().x, 1, 1e-4);
    RunUntil(0.98);
    EXPECT_EQ(tip.animState, State::Waiting);
    EXPECT_GT(tip.tipItem->LocalPosition().y, 15);
    RunUntil(1.05);
    EXPECT_EQ(tip.animState, State::Hiding);
    // The end callback belongs to the end of the hide, not to its start, so a tip in Hiding has
    // not reported yet.
    EXPECT_TRUE(ended.empty());
    RunUntil(1.35);
    EXPECT_EQ(tip.animState, State::Disable);
    EXPECT_FLOAT_EQ(Alpha(tip), 0);
    EXPECT_NEAR(tip.tipItem->LocalPosition().y, 130, 1e-3);
    EXPECT_EQ(ended, (std::vector<std::string>{"tip"}));
}

TEST_F(ToastAndLanguageRowTest, ANewerTipPushesAStayingOneOutAtOnce) {
    TipItem& first = MakeTip("first");
    TipItem& second = MakeTip("second");
    auto end = [&](TipItem& item) { ended.push_back(item.Object().Name()); };
    first.PlayAnim(end);
    RunUntil(0.2);
    // At 0.2 s this tip would stay for most of a second more; the call sends it to Hiding at once,
    // and it ends by 0.55 s.
    first.CheckQuickHide();
    second.PlayAnim(end);
    EXPECT_EQ(first.animState, State::Hiding);
    EXPECT_EQ(second.animState, State::Waiting);

    RunUntil(0.45);
    first.CheckQuickHide();  // hiding already: it goes on
    EXPECT_TRUE(ended.empty());  // both still on screen
    EXPECT_GT(Alpha(first), 0);
    RunUntil(0.55);
    EXPECT_EQ(ended, (std::vector<std::string>{"first"}));
    EXPECT_EQ(second.animState, State::Waiting);

    first.PlayAnim(end);  // an item can start again from any state
    EXPECT_EQ(first.animState, State::Waiting);
    EXPECT_FLOAT_EQ(Alpha(first), 1);
    EXPECT_FLOAT_EQ(first.tipItem->LocalPosition().y, 0);

    // Restarted at 0.55 s, the first tip would end again near 1.9 s, before the 2 s mark. The
    // missing second "first" in the list therefore shows that its callback died with the object.
    engine.ActiveScene().Destroy(first.Object());  // its sequences stop with it
    RunUntil(2);
    EXPECT_EQ(ended, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ToastAndLanguageRowTest, ALanguageRowShowsItsNameAndSelectionAndDropsListenersWhenDisabled) {
    GameObject& groupObject = engine.ActiveScene().CreateObject("group");
    auto& group = groupObject.AddComponent<Platform::UI::ToggleGroup>();
    // The row's toggle is alone in its group, and SetSelect(false) below has to be able to switch
    // it off.
    group.allowSwitchOff = true;
    GameObject& row = engine.ActiveScene().CreateObject("row");
    SelectLangItem& item = row.AddComponent<SelectLangItem>();
    item.language = &row.AddChild("language").AddComponent<Platform::UI::Text>();
    item.selectBox = &row.AddChild("selectBox");
    item.toggle = &row.AddComponent<Platform::UI::Toggle>();
    // This colour has no red, so the red channel alone tells a selected row (0) from an unselected
    // one (1).
    item.selectColor = Platform::Color{0, 1, 0, 1};

    item.SetData("zh-TW", true, &group);
    EXPECT_EQ(item.language->GetText(), "繁體中文");
    EXPECT_TRUE(item.selectBox->ActiveSelf());
    EXPECT_TRUE(item.Toggle()->IsOn());
    EXPECT_EQ(item.toggle->group, &group);
    EXPECT_EQ(item.language->GetColor().r, 0);

    item.SetSelect(false);
    EXPECT_FALSE(item.selectBox->ActiveSelf());
    EXPECT_FALSE(item.toggle->IsOn());
    EXPECT_EQ(item.language->GetColor().r, 1);

    item.SetData("xx", false, &group);
    EXPECT_EQ(item.language->GetText(), "xx") << "a language without a name shows its code";

    int heard = 0;
    item.toggle->onValueChanged.Add([&](bool) { ++heard; });
    row.SetActive(false);
    // The toggle was off since the last SetData, so this is a real change of value and a listener
    // still attached would count it.
    item.toggle->SetIsOn(true);
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace Pellagon::Testing

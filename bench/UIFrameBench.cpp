// A busy screen at 720x1440 headless: list rows, tabs, a popup over a backdrop, 20 values
// changing every frame. The frame (layout and drawing) should stay under 4 ms.
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UISystem.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace Pellagon::Platform;
using namespace Pellagon::Platform::UI;

// Equal anchors give a node the fixed size passed in. Where the anchors lie apart, the size is
// added to the span between them: the header's {0, 96} means the full width and 96 high, and a
// negative size leaves a margin.
GameObject& Node(GameObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pos, Vec2 size) {
    GameObject& node = parent.AddChild(name);
    RectTransform& rect = RectOf(node);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetAnchoredPosition(pos);
    rect.SetSizeDelta(size);
    return node;
}

Image& Picture(GameObject& node, const std::string& sprite, Image::Type type = Image::Type::Simple) {
    Image& image = node.AddComponent<Image>();
    image.sprite = sprite;
    image.type = type;
    return image;
}

Text& Label(GameObject& node, const std::string& text, int size) {
    Text& label = node.AddComponent<Text>();
    label.fontSize = size;
    label.alignment = TextAnchor::MiddleLeft;
    label.SetText(text);
    return label;
}

// One anchor serves as both minimum and maximum, so the button keeps its size whatever its
// parent's, while the label stretches over the whole button.
void LabelledButton(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                    const std::string& text, int fontSize) {
    GameObject& button = Node(parent, name, anchor, anchor, pos, size);
    Picture(button, "Common/button", Image::Type::Sliced);
    button.AddComponent<Button>();
    Label(Node(button, "label", {0, 0}, {1, 1}, {}, {}), text, fontSize);
}

void BuildHeader(GameObject& root) {
    GameObject& header = Node(root, "header", {0, 1}, {1, 1}, {0, -48}, {0, 96});
    Picture(header, "Common/panel", Image::Type::Sliced);
    LabelledButton(header, "backBtn", {0, 0.5f}, {60, 0}, {96, 64}, "Back", 24);
    // On a 720 wide screen the span is 288, less 120 leaves 168, placed from 120 to 288. That
    // starts just right of the back button, which ends at 108.
    Label(Node(header, "title", {0, 0}, {0.4f, 1}, {60, 0}, {-120, 0}), "<b>Roster</b>", 34);
    for (int i = 0; i < 3; ++i) {
        // Chips run leftwards from the right edge, centred at -70, -210 and -350. At 130 wide they
        // leave gaps of 10.
        Vec2 at{-70 - 140.0f * float(i), 0};
        GameObject& chip = Node(header, "chip" + std::to_string(i), {1, 0.5f}, {1, 0.5f}, at, {130, 56});
        Picture(chip, "Common/panel", Image::Type::Sliced);
        Picture(Node(chip, "icon", {0, 0.5f}, {0, 0.5f}, {26, 0}, {40, 40}), "Common/star");
        Label(Node(chip, "amount", {0, 0}, {1, 1}, {24, 0}, {-48, 0}), std::to_string(1200 * (i + 1)), 24);
    }
}

void BuildTabs(GameObject& root) {
    GameObject& tabs = Node(root, "tabs", {0, 1}, {1, 1}, {0, -156}, {0, 100});
    // The layout group places the tabs, which is why they are created without a position.
    tabs.AddComponent<HorizontalLayoutGroup>().spacing = 8;
    // Shared by the five toggles, so that turning one on turns the others off. It is added before
    // the loop because each tab needs its address.
    ToggleGroup& group = tabs.AddComponent<ToggleGroup>();
    for (int i = 0; i < 5; ++i) {
        GameObject& tab = Node(tabs, "tab" + std::to_string(i), {0, 0}, {0, 0}, {}, {100, 100});
        Picture(tab, "Common/button", Image::Type::Sliced);
        tab.AddComponent<Toggle>().SetGroup(&group);
        Label(Node(tab, "label", {0, 0}, {1, 1}, {}, {}), "Tab " + std::to_string(i), 24);
        Picture(Node(tab, "mark", {0.5f, 0}, {0.5f, 0}, {0, 8}, {60, 6}), "Common/bar");
    }
}

// A row: panel, icon, name, two stats, the changing value, a button, a star and a rule.
void BuildRow(GameObject& content, int i, std::vector<Text*>& changing) {
    // No vertical position is given, as the list's layout group stacks the rows. The height of 96
    // is the row's own and has to agree with the content height in BuildList.
    GameObject& row = Node(content, "row" + std::to_string(i), {0, 1}, {1, 1}, {}, {0, 96});
    Picture(row, "Common/panel", Image::Type::Sliced);
    // Six icons are shared by the 24 rows, so row 7 shows icon1 again.
    Picture(Node(row, "icon", {0, 0.5f}, {0, 0.5f}, {56, 0}, {72, 72}), "Player/icon" + std::to_string(i % 6));
    Label(Node(row, "name", {0, 0.5f}, {0.55f, 1}, {55, 0}, {-110, 0}), "Player number " + std::to_string(i), 26);
    Label(Node(row, "avg", {0, 0}, {0.3f, 0.5f}, {55, 0}, {-110, 0}), ".3" + std::to_string(10 + i), 20);
    Label(Node(row, "hr", {0.3f, 0}, {0.55f, 0.5f}, {}, {}), std::to_string(i + 3) + " HR", 20);
    Text& value = Label(Node(row, "value", {0.55f, 0}, {0.72f, 1}, {}, {}), "0", 28);
    // The first 20 rows hand over their value text, and the last four keep their "0". The pointers
    // refer to components in the scene, so they may be used only while it lives.
    if (changing.size() < 20)
        changing.push_back(&value);
    LabelledButton(row, "goBtn", {1, 0.5f}, {-80, 0}, {130, 64}, "Go", 24);
    Picture(Node(row, "star", {0.74f, 0.5f}, {0.74f, 0.5f}, {}, {40, 40}), "Common/star");
    Picture(Node(row, "line", {0, 0}, {1, 0}, {0, 1}, {0, 2}), "Common/bar");
}

void BuildList(GameObject& root, std::vector<Text*>& changing) {
    // On a 1440 high screen the list is 1440 - 336 = 1104 high and, moved down by 48, reaches from
    // 120 to 1224. This leaves 10 to the footer's top at 110 and 10 to the tabs' lower edge at
    // 1234.
    GameObject& scroll = Node(root, "scroll", {0, 0}, {1, 1}, {0, -48}, {-40, -336});
    Picture(scroll, "Common/frame", Image::Type::Sliced);
    // 2448 is 24 rows of 96 with a spacing of 6 each. Changing the row count, row height or
    // spacing means changing this too, since nothing here derives it.
    GameObject& content = Node(scroll, "content", {0, 1}, {1, 1}, {}, {0, 2448});
    // With the pivot at the top centre the content hangs down from the top of the scroll area, so
    // the list starts at row 0.
    RectOf(content).SetPivot({0.5f, 1});
    scroll.AddComponent<ScrollRect>().content = &RectOf(content);
    auto& column = content.AddComponent<VerticalLayoutGroup>();
    column.spacing = 6;
    // Leaves the rows at their own height of 96. With control or expansion on, the layout group
    // would set or stretch their heights.
    column.childControlHeight = false;
    column.childForceExpandHeight = false;
    for (int i = 0; i < 24; ++i)
        BuildRow(content, i, changing);
    GameObject& bar = Node(scroll, "scrollbar", {1, 0}, {1, 1}, {-6, 0}, {8, -16});
    Picture(bar, "Common/bar");
    Picture(Node(bar, "handle", {0, 0.6f}, {1, 1}, {}, {}), "Common/button", Image::Type::Sliced);
}

void BuildFooter(GameObject& root) {
    GameObject& footer = Node(root, "footer", {0, 0}, {1, 0}, {0, 55}, {0, 110});
    Picture(footer, "Common/panel", Image::Type::Sliced);
    for (int i = 0; i < 5; ++i) {
        // Anchors at 0.1, 0.3, 0.5, 0.7 and 0.9 centre the buttons in five equal columns. At 720
        // wide a column is 144, so buttons of 128 stand 16 apart.
        Vec2 anchor{0.1f + 0.2f * float(i), 0.5f};
        GameObject& nav = Node(footer, "nav" + std::to_string(i), anchor, anchor, {}, {128, 96});
        Picture(nav, "Common/button", Image::Type::Sliced);
        nav.AddComponent<Button>();
        Picture(Node(nav, "icon", {0.5f, 1}, {0.5f, 1}, {0, -30}, {44, 44}), "Nav/icon" + std::to_string(i));
        Label(Node(nav, "label", {0, 0}, {1, 0}, {0, 20}, {0, 32}), "Menu " + std::to_string(i), 20);
    }
}

// Added to the root after the rest of the screen, so both nodes lie on top. The backdrop covers
// everything and is translucent, so the screen beneath still has to be drawn.
void BuildPopup(GameObject& root) {
    GameObject& backdrop = Node(root, "backdrop", {0, 0}, {1, 1}, {}, {});
    backdrop.AddComponent<Image>().color = {0, 0, 0, 0.6f};
    GameObject& popup = Node(root, "popup", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {560, 420});
    popup.AddComponent<CanvasGroup>().alpha = 0.95f;
    Picture(popup, "Common/panel", Image::Type::Sliced);
    Label(Node(popup, "title", {0, 1}, {1, 1}, {0, -50}, {-40, 60}), "<b>Season over</b>", 36);
    Label(Node(popup, "body", {0, 0}, {1, 1}, {}, {-60, -160}),
          "Your club finished <color=#ffcc00>second</color> in the division. 主队获胜。", 26);
    // Centred at -130 and 130 and 220 wide, the two buttons leave a gap of 40 in the middle.
    for (int i = 0; i < 2; ++i)
        LabelledButton(popup, "btn" + std::to_string(i), {0.5f, 0}, {i == 0 ? -130.0f : 130.0f, 60}, {220, 72},
                       i == 0 ? "OK" : "Cancel", 28);
}

// About 300 nodes: a header, tabs, a list of 24 rows, a footer, and a popup over a backdrop. The
// texts that change every frame are returned.
std::vector<Text*> BuildBusyScreen(Scene& scene) {
    std::vector<Text*> changing;
    GameObject& root = scene.CreateObject("BusyScreen");
    RectOf(root);
    root.AddComponent<Canvas>();
    root.AddComponent<GraphicRaycaster>();
    Picture(Node(root, "bg", {0, 0}, {1, 1}, {}, {}), "Common/bg");
    BuildHeader(root);
    BuildTabs(root);
    BuildList(root, changing);
    BuildFooter(root);
    BuildPopup(root);
    return changing;
}

void BM_BusyScreenFrame(benchmark::State& state) {
    EngineLog::SetStderrEnabled(false);
    Engine engine;
    UISystem ui(engine, UISystem::Options{});
    std::vector<Text*> changing = BuildBusyScreen(engine.ActiveScene());
    // The first frame, with its initial layout of the whole screen, is run before the timing
    // starts.
    engine.Frame();
    int tick = 0;
    for (auto _ : state) {
        ++tick;
        for (std::size_t i = 0; i < changing.size(); ++i)
            changing[i]->SetText(std::to_string(tick * 7 + int(i)));
        engine.Frame();
    }
    // Counted after the loop so that it costs no measured time. Passing true includes inactive
    // objects.
    int nodes = 0;
    for (const auto& root : engine.ActiveScene().Roots())
        nodes += int(root->GetComponentsInChildren<RectTransform>(true).size());
    state.counters["nodes"] = nodes;
    // The switch is process-wide, so it is turned back on for whatever runs after this benchmark.
    EngineLog::SetStderrEnabled(true);
}
BENCHMARK(BM_BusyScreenFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

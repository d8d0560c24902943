// Rectangles, canvases and layouts: anchors and offsets, world corners, conversions, the layout
// groups and the fitter, and when layouts run.
#include "UITestFixture.h"

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Pellagon::Platform::UI::Testing {
namespace {

using RectLayoutTest = UITest;

// Compares with a tolerance of 0.01 units, since scaling, rotation and shared widths seldom give
// exact floats.
void ExpectBounds(const RectTransform& rect, Rect expected) {
    Rect b = rect.WorldBounds();
    EXPECT_NEAR(b.x, expected.x, 0.01f);
    EXPECT_NEAR(b.y, expected.y, 0.01f);
    EXPECT_NEAR(b.width, expected.width, 0.01f);
    EXPECT_NEAR(b.height, expected.height, 0.01f);
}

TEST_F(RectLayoutTest, CanvasIs720UnitsWideAndAsTallAsTheScreensShape) {
    GameObject& root = CanvasRoot();
    // The height is 720 * h / w: 1080x1920 gives 1280 and 360x780 gives 1560. Pixels per unit are
    // 1, 1.5 and 0.5 for the three screens.
    for (auto [w, h, height] : {std::tuple{720, 1440, 1440.0f}, {1080, 1920, 1280.0f}, {360, 780, 1560.0f}}) {
        engine.SetScreen({w, h});
        // The canvas takes its new size in the layout pass, so the pass has to come between the
        // new screen and the check.
        ui.LayoutPass();
        ExpectBounds(RectOf(root), {0, 0, 720, height});
        EXPECT_FLOAT_EQ(ui.Camera().pixelsPerUnit, float(w) / 720);
    }
}

TEST_F(RectLayoutTest, AnchorsPivotOffsetsScaleAndRotationPlaceTheRectangle) {
    GameObject& root = CanvasRoot();
    ui.LayoutPass();
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, pos, size;
        Rect expected;
    };
    // The canvas is 720x1440. In the second case the upper right corner is the pivot, placed at
    // (700, 1420), so the rectangle starts at (600, 1370). In the fourth the anchors span the
    // width, so a size of -40 means 720 - 40 = 680, and the top edge lies at 1430.
    for (const Case& c : {Case{{0, 0}, {0, 0}, {0, 0}, {20, 30}, {100, 50}, {20, 30, 100, 50}},
                          Case{{1, 1}, {1, 1}, {1, 1}, {-20, -20}, {100, 50}, {600, 1370, 100, 50}},
                          Case{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {260, 670, 200, 100}},
                          Case{{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-40, 60}, {20, 1370, 680, 60}}}) {
        RectTransform& rect = RectOf(root.AddChild("node"));
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetAnchoredPosition(c.pos);
        rect.SetSizeDelta(c.size);
        // No layout pass runs between the setters and this check: the bounds follow from the
        // current values when they are asked for.
        ExpectBounds(rect, c.expected);
    }

    RectTransform& stretched = RectOf(root.AddChild("stretched"));
    stretched.SetAnchors({0.25f, 0}, {0.75f, 0.5f});
    stretched.SetOffsetMin({10, 20});
    stretched.SetOffsetMax({-10, -20});
    // The anchors cover x from 180 to 540 and y from 0 to 720; the offsets pull every side in, by
    // 10 across and 20 up and down.
    ExpectBounds(stretched, {190, 20, 340, 680});
    EXPECT_EQ(stretched.OffsetMin(), (Vec2{10, 20}));

    stretched.SetLocalScale({-2, 1, 1});
    // Scaling works about the pivot, here the middle at x = 360. Doubling 340 gives 680, from 20
    // to 700, and the sign changes which corner is where but not the bounds.
    ExpectBounds(stretched, {20, 20, 680, 680});
    auto corners = stretched.WorldCorners();
    EXPECT_GT(corners[0].x, corners[3].x) << "a negative scale mirrors: the left corner lies right";

    RectTransform& turned = RectOf(root.AddChild("turned"));
    turned.SetSizeDelta({100, 40});
    turned.SetLocalRotationZ(90);
    // A quarter turn about the centre (360, 720) swaps the sides: 100x40 becomes 40x100.
    ExpectBounds(turned, {340, 670, 40, 100});
}

TEST_F(RectLayoutTest, PointsConvertBetweenRectanglesAndToTheScreen) {
    engine.SetScreen({1080, 2160});
    GameObject& root = CanvasRoot();
    RectTransform& a = RectOf(Box(root, "a", {100, 100, 200, 200}));
    RectTransform& b = RectOf(Box(root, "b", {400, 300, 100, 100}));
    b.SetLocalScale({2, 2, 1});
    ui.LayoutPass();
    Vec2 inB = b.ConvertPointFrom(a, {0, 0});  // a's lower-left corner, in b's space
    // The corner is at (100, 100) in the world and b's origin at (400, 300). The difference of
    // (-300, -200) is halved, because b is drawn at twice its size.
    EXPECT_NEAR(inB.x, -150, 0.01f);
    EXPECT_NEAR(inB.y, -100, 0.01f);

    CanvasCamera camera = ui.Camera();
    Vec3 screen = camera.WorldToScreenPoint(a.WorldCorners()[2]);
    // Corner 2 is the upper right one, (300, 300) in units. At 1080 / 720 = 1.5 pixels per unit
    // that is pixel (450, 450).
    EXPECT_NEAR(screen.x, 450, 0.01f);
    EXPECT_NEAR(screen.y, 450, 0.01f);
    Vec3 viewport = camera.WorldToViewportPoint(a.WorldCorners()[2]);
    EXPECT_NEAR(viewport.x, 450.0f / 1080, 1e-4f);
    EXPECT_NEAR(viewport.y, 450.0f / 2160, 1e-4f);
    // The way back: pixel (300, 300) is (200, 200) in units, the middle of a.
    EXPECT_TRUE(a.ContainsWorldPoint(camera.ScreenToWorldPoint({300, 300})));
}

TEST_F(RectLayoutTest, HorizontalGroupSharesTheRowByPreferredAndFlexibleSizes) {
    GameObject& root = CanvasRoot();
    GameObject& row = Box(root, "row", {0, 0, 520, 100});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.spacing = 10;
    group.paddingLeft = group.paddingRight = 10;
    // With forced expansion off, spare width goes by the flexible values alone, so "fixed" with
    // its 0 keeps its preferred 100.
    group.childForceExpandWidth = false;
    auto child = [&](const char* name, float preferred, float flexible) -> RectTransform& {
        GameObject& node = row.AddChild(name);
        auto& element = node.AddComponent<LayoutElement>();
        element.preferredWidth = preferred;
        element.flexibleWidth = flexible;
        return RectOf(node);
    };
    RectTransform& fixed = child("fixed", 100, 0);
    RectTransform& wide = child("wide", 50, 2);
    RectTransform& narrow = child("narrow", 50, 1);
    ui.LayoutPass();
    // 500 inside the padding, 20 of spacing: 100 fixed, 380 shared as 50 + 2/3 and 50 + 1/3 of 280.
    ExpectBounds(fixed, {10, 0, 100, 100});
    EXPECT_NEAR(wide.WorldBounds().width, 50 + 280.0f * 2 / 3, 0.01f);
    // The start is the padding, then each earlier child with a gap after it: about 366.67, with
    // "wide" at about 236.67.
    EXPECT_NEAR(narrow.WorldBounds().x, 10 + 100 + 10 + wide.WorldBounds().width + 10, 0.01f);
}

TEST_F(RectLayoutTest, FitterSizesAColumnToItsRowsAndGridPlacesCells) {
    GameObject& root = CanvasRoot();
    GameObject& column = Box(root, "column", {0, 0, 300, 10});
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    group.spacing = 5;
    // The group places the rows but leaves their heights alone, so the 40 set on each one stands.
    group.childControlHeight = false;
    group.childForceExpandHeight = false;
    column.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i)
        RectOf(column.AddChild("row" + std::to_string(i))).SetSizeDelta({300, 40});
    ui.LayoutPass();
    // Three rows of 40 and two gaps of 5 give 130, and the fitter replaces the starting height of
    // 10.
    EXPECT_NEAR(RectOf(column).Size().y, 130, 0.01f);
    EXPECT_NEAR(RectOf(*column.FindChild("row2")).WorldBounds().y, 0, 0.01f) << "the last row sits at the bottom";

    GameObject& gridNode = Box(root, "grid", {0, 500, 330, 400});
    auto& grid = gridNode.AddComponent<GridLayoutGroup>();
    // Three cells and two gaps take 320 of the 330 units; a fourth would need 430, so cell 3 opens
    // the second row. Rows start from the top at 900, which puts that row between 840 and 790.
    grid.cellSize = {100, 50};
    grid.spacing = {10, 10};
    for (int i = 0; i < 5; ++i)
        RectOf(gridNode.AddChild("cell" + std::to_string(i)));
    ui.LayoutPass();
    ExpectBounds(RectOf(*gridNode.FindChild("cell3")), {0, 790, 100, 50});  // second row, first column
    ExpectBounds(RectOf(*gridNode.FindChild("cell2")), {220, 900 - 50, 100, 50});
}

TEST_F(RectLayoutTest, ChangesMarkOneRebuildAFrameAndTheImmediateRebuildRunsAtOnce) {
    GameObject& root = CanvasRoot();
    GameObject& row = Box(root, "row", {0, 0, 400, 100});
    row.AddComponent<HorizontalLayoutGroup>();
    GameObject& a = row.AddChild("a");
    RectOf(a);
    ui.LayoutPass();
    // The pass clears the mark, so a mark seen later must come from the child added next.
    EXPECT_FALSE(LayoutRebuilder::IsMarked(RectOf(row)));

    RectOf(row.AddChild("b"));
    EXPECT_TRUE(LayoutRebuilder::IsMarked(RectOf(row))) << "a new child marks its group";
    EXPECT_NEAR(RectOf(a).Size().x, 400, 0.01f) << "nothing moves before the pass";
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(row));
    // Two children now share the 400 units, 200 each, without waiting for a layout pass.
    EXPECT_NEAR(RectOf(a).Size().x, 200, 0.01f);
    EXPECT_FALSE(LayoutRebuilder::IsMarked(RectOf(row)));

    // An inactive child takes no room, so the remaining one gets the whole row back once the frame
    // has run its pass.
    row.FindChild("b")->SetActive(false);
    engine.Frame();
    EXPECT_NEAR(RectOf(a).Size().x, 400, 0.01f) << "the frame's pass follows a deactivated child";
}

}  // namespace
}  // namespace Pellagon::Platform::UI::Testing

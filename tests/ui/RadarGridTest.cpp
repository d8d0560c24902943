// The radar chart's grid: rings of line pieces, spokes to the corners, pieces reused on redraw.
#include "AnimTestFixture.h"

#include "ui/shell/widgets/RegularPolygonDraw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Pellagon::Testing {
namespace {

using Platform::UI::RectOf;
using Platform::UI::RectTransform;

// Checks the grid that RegularPolygonDraw lays out from line pieces, by reading back which pieces
// are active and where they lie. The constructor wires the template and the container and wakes
// the component by hand; each test then draws directly or lets engine frames do it. Active() keeps
// the container's child order, and the index checks rest on that order: rings from the inside out,
// then the spokes.
class RadarGridTest : public AnimTest {
public:
    // The default initializer of radar has already run here, so the component exists. Both
    // references must be set before Awake, which makes the first pieces in the container.
    RadarGridTest() {
        RectTransform& line = Box("line");
        line.Object().SetActive(false);
        RectTransform& container = Box("container");
        container.SetSizeDelta({300, 300});
        radar.lineTemplate = &line;
        radar.lineContainer = &container;
        radar.Awake();
    }
    std::vector<RectTransform*> Active() const {
        std::vector<RectTransform*> pieces;
        for (const auto& child : radar.lineContainer->Object().Children())
            if (child->ActiveSelf())
                pieces.push_back(&RectOf(*child));
        return pieces;
    }
    // For a ring piece this is the distance from the centre to the middle of its side, not to a
    // corner.
    static float Distance(const RectTransform* piece) {
        return std::hypot(piece->AnchoredPosition().x, piece->AnchoredPosition().y);
    }

    RegularPolygonDraw& radar = canvas.AddChild("radar").AddComponent<RegularPolygonDraw>();
};

TEST_F(RadarGridTest, TheDefaultGridHasFourRingsOfFiveSidesAndFiveSpokesWithACornerStraightUp) {
    EXPECT_EQ(radar.lineContainer->Object().ChildCount(), 5) << "five pieces made on waking";
    radar.DrawPolygonWithRadarLine(radar.radius, radar.Sides(), radar.count);
    std::vector<RectTransform*> pieces = Active();
    ASSERT_EQ(pieces.size(), 25u);
    for (int ring = 0; ring < 4; ++ring) {
        // Radius 100 over 4 rings gives steps of 25. The innermost ring has r = 25, so its sides
        // are 2 * 25 * sin(36°), about 29.39 long, with their middles 25 * cos(36°), about 20.23,
        // from the centre.
        const float r = 25.f * static_cast<float>(ring + 1);
        for (int side = 0; side < 5; ++side) {
            const RectTransform* piece = pieces[static_cast<std::size_t>(ring * 5 + side)];
            EXPECT_NEAR(Distance(piece), r * std::cos(std::numbers::pi_v<float> / 5), 1e-3) << ring << "/" << side;
            EXPECT_NEAR(piece->SizeDelta().x, 2 * r * std::sin(std::numbers::pi_v<float> / 5), 1e-3);
            EXPECT_FLOAT_EQ(piece->SizeDelta().y, 2.f);
        }
    }
    // The 4 * 5 ring pieces take indexes 0 to 19, so 20 is the first spoke. A spoke is long in y
    // and placed by its middle: 100 long, centred at 50.
    const RectTransform* up = pieces[20];
    EXPECT_NEAR(up->AnchoredPosition().x, 0, 1e-4);
    EXPECT_NEAR(up->AnchoredPosition().y, 50, 1e-4) << "the first spoke points straight up";
    EXPECT_FLOAT_EQ(up->SizeDelta().y, 100.f);
    EXPECT_NEAR(up->LocalRotationZ(), 0, 1e-4);
    const RectTransform* second = pieces[21];
    EXPECT_NEAR(second->LocalRotationZ(), -72, 1e-3) << "clockwise from up is a negative turn";
    EXPECT_GT(second->AnchoredPosition().x, 0);
}

TEST_F(RadarGridTest, SixSidesOfRadiusOneHundredAreAHundredLongAndLieAcrossTheirNormals) {
    // Without split lines there are no spokes, so one ring of six sides gives exactly six pieces.
    radar.needSplitLine = false;
    radar.count = 1;
    radar.DrawPolygonWithRadarLine(6);
    std::vector<RectTransform*> pieces = Active();
    ASSERT_EQ(pieces.size(), 6u);
    for (const RectTransform* piece : pieces) {
        EXPECT_NEAR(piece->SizeDelta().x, 100, 1e-3);
        EXPECT_NEAR(Distance(piece), 86.6, 0.01);
    }
    // The first side's normal is 30 degrees clockwise from up: the piece turns by -30.
    EXPECT_NEAR(pieces[0]->LocalRotationZ(), -30, 1e-3);
}

TEST_F(RadarGridTest, InvalidSizesWarnOnceAndLeaveNoPieceShowing) {
    // A valid draw first, so that the first invalid call has 25 showing pieces to hide.
    radar.DrawPolygonWithRadarLine(radar.radius, 5, 4);
    const struct {
        float radius;
        int sides, rings;
    } cases[] = {{100, 2, 4}, {0, 5, 4}, {100, 5, 0}};
    for (const auto& c : cases) {
        const auto before = Platform::EngineLog::WarningCount();
        radar.DrawPolygonWithRadarLine(c.radius, c.sides, c.rings);
        EXPECT_EQ(Platform::EngineLog::WarningCount(), before + 1) << c.radius << " " << c.sides << " " << c.rings;
        EXPECT_TRUE(Active().empty());
    }
}

TEST_F(RadarGridTest, ARedrawReusesThePiecesAndLeavesTheSurplusInactive) {
    radar.DrawPolygonWithRadarLine(8);
    const int made = radar.lineContainer->Object().ChildCount();
    // ChildCount includes inactive pieces, and the five made on waking are among these 40. Three
    // sides need only 15, which leaves 25 switched off.
    EXPECT_EQ(made, 8 * 4 + 8);
    radar.DrawPolygonWithRadarLine(3);
    EXPECT_EQ(radar.lineContainer->Object().ChildCount(), made) << "no new piece";
    EXPECT_EQ(Active().size(), 3u * 4 + 3);
}

TEST_F(RadarGridTest, WithChangeOnEditorAFrameRedrawsOnlyWhenAValueChanged) {
    radar.changeOnEditor = true;
    engine.Frame();
    EXPECT_EQ(Active().size(), 25u);
    radar.sides = 4;
    engine.Frame();
    EXPECT_EQ(Active().size(), 20u);
    // A piece switched off by hand betrays a redraw: drawing four sides again would bring the
    // count back to 20.
    Active().front()->Object().SetActive(false);
    engine.Frame();
    EXPECT_EQ(Active().size(), 19u) << "nothing changed: no redraw";
}

}  // namespace
}  // namespace Pellagon::Testing

// The radar graph of an ability profile and the position badge.
#include "AnimTestFixture.h"

#include "platform/EngineLog.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/screens/career/widgets/PosItem.h"
#include "ui/screens/career/widgets/PropertyGraph.h"
#include "sim/SimTexts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Pellagon::Testing {
namespace {

using Platform::EngineLog;
using Platform::UI::RectOf;
using Platform::UI::RectTransform;

// Matches on a fragment, so a test pins the telling part of a message and not its full wording.
// Tests clear the recent lines first, so a message from an earlier step can't satisfy the search.
bool RecentHas(std::string_view part) {
    auto lines = EngineLog::RecentLines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

class PropertyGraphTest : public AnimTest {
public:
    PropertyGraphTest() {
        RectTransform& area = Box("polygon", &graph.Object());
        // Half of this width is the radius of 100 that Corner multiplies by, so the two must
        // change together.
        area.SetSizeDelta({200, 200});
        graph.polygon = &area.Object().AddComponent<Platform::UI::UIPolygon>();
        graph.sideCount = 6;
        // Seven dots serve six axes: the last one lies on axis 0 again and closes the ring.
        for (int i = 0; i < 7; ++i)
            graph.dots.push_back(&Box("dot" + std::to_string(i), &graph.Object()));
        EngineLog::ClearRecent();
    }
    // Where corner i lies for a distance d, a radius of 100 and axis 0 straight up.
    static Platform::Vector2 Corner(int i, float d) {
        // Both components are negated below, so 270 degrees points up: axis 0 has cos 0 and sin
        // -1, giving (0, 100d). Axis 1 is at 330 degrees and gives about (-86.6d, 50d), up and to
        // the left.
        float theta = 1.5f * std::numbers::pi_v<float> + float(i) * std::numbers::pi_v<float> / 3;
        return {-std::cos(theta) * d * 100, -std::sin(theta) * d * 100};
    }
    // Checks as many dots as there are distances, so a caller may pass at most seven. The
    // tolerance absorbs the rounding of the float trigonometry.
    void ExpectDots(const std::vector<float>& distances) {
        for (std::size_t i = 0; i < distances.size(); ++i) {
            EXPECT_NEAR(graph.dots[i]->AnchoredPosition().x, Corner(int(i), distances[i]).x, 1e-3) << "dot " << i;
            EXPECT_NEAR(graph.dots[i]->AnchoredPosition().y, Corner(int(i), distances[i]).y, 1e-3) << "dot " << i;
        }
    }

    // Bound before the constructor body runs, which is why the body can already hang the polygon
    // and the dots under it.
    PropertyGraph& graph = canvas.AddChild("graph").AddComponent<PropertyGraph>();
};

TEST_F(PropertyGraphTest, ValuesAreClosedScaledAndPlacedCounterClockwiseFromStraightUp) {
    const auto warnings = EngineLog::WarningCount();
    // The inputs cover both ends, the middle and a value beyond each end: 2 is cut to 1, -1 to 0,
    // and 0.5 becomes 0.05 + 0.475 = 0.525.
    graph.DrawPolygon({0, 0.5f, 1, 2, -1, 0.25f}, true);
    // 0.05 + 0.95 × clamp01(v); the seventh entry closes the ring on axis 0.
    std::vector<float> drawn{0.05f, 0.525f, 1, 1, 0.05f, 0.2875f, 0.05f};
    ExpectDots(drawn);
    EXPECT_NEAR(graph.dots[0]->AnchoredPosition().y, 5, 1e-3) << "axis 0 points up";
    EXPECT_LT(graph.dots[1]->AnchoredPosition().x, 0) << "axis 1 lies to the left: counter-clockwise";
    EXPECT_EQ(graph.polygon->sides, 6);
    EXPECT_FLOAT_EQ(graph.polygon->rotation, 270);
    EXPECT_EQ(graph.polygon->distances, drawn);
    // Values outside 0 to 1 are clamped silently; only a wrong count warns.
    EXPECT_EQ(EngineLog::WarningCount(), warnings);

    // A list of seven is taken as already closed, and with false the values are drawn as given,
    // without the 0.05 floor.
    graph.DrawPolygon({0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.1f}, false);
    ExpectDots({0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.1f});

    std::vector<Platform::Vector2> corners = graph.polygon->Corners();
    // The closing seventh distance adds no corner of its own.
    ASSERT_EQ(corners.size(), 6u);
    // Axis 3 points straight down, so its distance of 0.4 puts the corner at y = -0.4 × 100.
    EXPECT_NEAR(corners[3].y, -40, 1e-3) << "the polygon's corners meet the dots";
}

TEST_F(PropertyGraphTest, AWrongCountWarnsNamingItAndDrawsEveryCornerAtTheMinimum) {
    // Five values are neither an open ring of six nor a closed one of seven, and an empty list
    // must not be indexed.
    for (const std::vector<float>& values : {std::vector<float>{1, 1, 1, 1, 1}, std::vector<float>{}}) {
        EngineLog::ClearRecent();
        const auto warnings = EngineLog::WarningCount();
        graph.DrawPolygon(values, true);
        EXPECT_EQ(EngineLog::WarningCount(), warnings + 1);
        EXPECT_TRUE(RecentHas(std::to_string(values.size()) + " values for 6 axes"));
        ExpectDots(std::vector<float>(7, 0.05f));
        // Without scaling the minimum is 0, so the dots fall on the centre instead of 5 units out.
        graph.DrawPolygon(values, false);
        ExpectDots(std::vector<float>(7, 0.0f));
    }
}

TEST_F(PropertyGraphTest, PlayGrowsFromTheCentreInHalfASecondAndDisablingStopsIt) {
    graph.PlayAni({1, 1, 1, 1, 1, 1}, false);
    // No frame has run yet: the call itself has to put the dots at the centre, or the old shape
    // would show for a moment.
    ExpectDots(std::vector<float>(7, 0.0f));
    Run(0.5);
    ExpectDots(std::vector<float>(7, 1.0f));

    graph.PlayAni({1, 1, 1, 1, 1, 1}, false);
    // Stops 0.2 s into the 0.5 s move, so the dot has to lie strictly between the centre and its
    // goal.
    Run(0.2);
    const float midway = graph.dots[0]->AnchoredPosition().y;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 100);
    graph.Object().SetActive(false);
    // The graph is switched on again and given longer than the 0.3 s that were left, so a move
    // that was only paused would show itself here.
    graph.Object().SetActive(true);
    Run(0.5);
    EXPECT_FLOAT_EQ(graph.dots[0]->AnchoredPosition().y, midway) << "a disabled graph's move is killed";
}

class PosItemTest : public AnimTest {
public:
    PosItemTest() {
        badge.posText = &Box("posText", &badge.Object()).Object().AddComponent<Platform::UI::Text>();
        badge.bgImage = &badge.Object().AddComponent<Platform::UI::Image>();
        // Three different colours, so the colour of the image alone tells which branch SetData
        // took.
        badge.pitcherColor = Platform::Color{0, 0, 1, 1};
        badge.batterColor = Platform::Color{1, 0, 0, 1};
        badge.unknownColor = Platform::Color{0.5f, 0.5f, 0.5f, 1};
    }

    PosItem& badge = canvas.AddChild("badge").AddComponent<PosItem>();
};

TEST_F(PosItemTest, ShowsTheShortNameOverTheColourOfItsDuty) {
    struct Case {
        Sim::Position position;
        std::string text;
        bool pitcher;
    };
    for (const Case& c : {Case{Sim::Position::C, "C", false}, Case{Sim::Position::_1B, "1B", false},
                          Case{Sim::Position::DH, "DH", false}, Case{Sim::Position::P, "P", true},
                          Case{Sim::Position::SP, "SP", true}, Case{Sim::Position::RP, "RP", true}}) {
        // Read anew for each case, so an error is pinned to the position that caused it.
        const auto errors = EngineLog::ErrorCount();
        badge.SetData(c.position);
        EXPECT_EQ(badge.posText->GetText(), c.text);
        EXPECT_EQ(badge.bgImage->GetColor(), c.pitcher ? badge.pitcherColor : badge.batterColor) << c.text;
        EXPECT_EQ(EngineLog::ErrorCount(), errors);
    }
}

TEST_F(PosItemTest, AValueThatIsNoPositionShowsThePlaceholderAndNamesIt) {
    EngineLog::ClearRecent();
    const auto errors = EngineLog::ErrorCount();
    // The cast makes a value that SetData has to catch itself, since the type of the argument
    // doesn't rule it out.
    badge.SetData(static_cast<Sim::Position>(42));
    EXPECT_EQ(badge.posText->GetText(), Sim::SimTexts::PositionShortDefault);
    EXPECT_EQ(badge.bgImage->GetColor(), badge.unknownColor);
    EXPECT_EQ(EngineLog::ErrorCount(), errors + 1);
    EXPECT_TRUE(RecentHas("PosItem: 42 is no position"));
}

}  // namespace
}  // namespace Pellagon::Testing

// The toolkit's legibility report names what a player could not read or press on a drawn screen.
#include "platform/ui/LegibilityReport.h"
#include "platform/ui/Text.h"
#include "ui/ShellTestFixture.h"

#include <algorithm>

namespace Pellagon::Testing {
namespace {

using Platform::UI::LegibilityReport;

// The fixture screen drawn in the test frame's canvas.
class LegibilityReportTest : public ShellTest {
public:
    GameObject* LoadCramped() {
        return Platform::UI::UITemplates::LoadScreen(engine.ActiveScene(), "CrampedScreen", &MakeFrame().Object()).root;
    }
};

TEST_F(LegibilityReportTest, NamesTheClippedTextTheSmallButtonAndTheNodeOffScreenOnly) {
    GameObject* screen = LoadCramped();
    ASSERT_NE(screen, nullptr);
    ui.Render();
    std::vector<LegibilityReport::Finding> findings = LegibilityReport::Check(ui, screen);
    auto kindAt = [&](std::string_view node) {
        auto found = std::find_if(findings.begin(), findings.end(),
                                  [&](const auto& f) { return f.path.ends_with("/" + std::string(node)); });
        return found == findings.end() ? std::optional<LegibilityReport::Kind>() : found->kind;
    };
    EXPECT_EQ(findings.size(), 3u);
    EXPECT_EQ(kindAt("tooLong"), LegibilityReport::Kind::ClippedText);
    EXPECT_EQ(kindAt("tiny"), LegibilityReport::Kind::SmallButton);
    EXPECT_EQ(kindAt("offScreen"), LegibilityReport::Kind::OutsideSafeArea);

    // Hidden nodes are not seen by a player.
    for (const char* node : {"tooLong", "tiny", "offScreen"})
        driver.Find("CrampedScreen/" + std::string(node))->SetActive(false);
    ui.Render();
    EXPECT_TRUE(LegibilityReport::Check(ui, screen).empty());
}

TEST_F(LegibilityReportTest, AWrappingTextThatRunsPastTheBottomIsClipped) {
    ASSERT_NE(LoadCramped(), nullptr);
    auto* text = driver.Find("CrampedScreen/tooLong")->GetComponent<Platform::UI::Text>();
    text->wrap = true;
    ui.Render();
    EXPECT_GT(text->Overflow().y, 0);
    EXPECT_EQ(text->Overflow().x, 0);
}

}  // namespace
}  // namespace Pellagon::Testing

// The shipped frame and screen templates load with the game's types, and the shipped settings
// register every screen they list.
#include "support/GameScreenTypes.h"
#include "platform/EngineLog.h"
#include "platform/Engine.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UITemplates.h"
#include "ui/screens/ScreenTypes.h"
#include "ui/shell/frame/UIFrame.h"
#include "ui/shell/frame/UISettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

namespace Pellagon {
namespace {

using namespace Platform;

// Loads the templates that UITemplates lists, the screens in one test and the rows in the other,
// and requires that loading reports no error and leaves the engine's error count unchanged. Both
// tests first empty the template cache and register the component types, so that what they load is
// bound against those types. The text key handler is shared state of UITemplates: a test puts in
// one that does nothing and takes it out at the end. The screen test goes on to build the frame
// from the loaded settings.
TEST(ShippedScreensTest, EveryScreenTemplateBindsAndTheSettingsRegisterTheirScreens) {
    Engine engine;
    UI::UISystem ui(engine, UI::UISystem::Options{});
    UI::UITemplates::ClearCache();
    UI::UITemplates::SetTextKeyHandler([](GameObject&, const std::string&) {});
    Testing::RegisterGameScreenTypes();
    UIFramework::RegisterShellComponents();
    // Counted after the registrations, so the comparison at the end covers loading and the frame
    // only.
    std::uint64_t errorsBefore = EngineLog::ErrorCount();
    for (const auto& id : UI::UITemplates::ScreenIds()) {
        auto result = UI::UITemplates::LoadScreen(engine.ActiveScene(), id);
        // The message is built only on failure, so front() is not reached with an empty list.
        EXPECT_TRUE(result.errors.empty()) << id << ": " << result.errors.front();
    }
    UIFramework::UISettings settings = UIFramework::UISettings::Load();
    UIFramework::UIFrame* frame = settings.CreateUIInstance();
    ASSERT_NE(frame, nullptr);
    // An empty list would let the loop below pass without checking a screen.
    ASSERT_FALSE(settings.screensToRegister.empty());
    for (const auto& id : settings.screensToRegister)
        EXPECT_TRUE(frame->IsScreenRegistered(id)) << id;
    EXPECT_EQ(EngineLog::ErrorCount(), errorsBefore);
    UI::UITemplates::SetTextKeyHandler(nullptr);
}

TEST(ShippedScreensTest, EveryRowTemplateBindsWithTheGamesComponents) {
    EngineLog::SetStderrEnabled(false);
    Engine engine;
    UI::UISystem ui(engine, UI::UISystem::Options{});
    UI::UITemplates::ClearCache();
    UI::UITemplates::SetTextKeyHandler([](GameObject&, const std::string&) {});
    UIFramework::RegisterShellComponents();
    Testing::RegisterGameScreenTypes();
    std::uint64_t errorsBefore = EngineLog::ErrorCount();
    std::vector<std::string> ids = UI::UITemplates::RowIds();
    // The loading loop sees only the ids that RowIds returns, so a row missing there has to be
    // caught by name.
    for (std::string_view shipped :
         {"TipItem", "SelectLangItem", "AllStarUIFlyItem", "AllStarUIScreen1RankItem", "AllStarUIScreen1VsLineItem",
          "AllStarUIScreen1VsPlayerItem", "AllStarUIScreen2PlayerItem", "AllStarUIScreen2TeamItem",
          "AllStarUIScreen3TeamItem", "ClutchBallUIResultPanelInfoItem", "DraftUIFlyItem", "DraftUIScreenItem",
          "HOFUIFlyItem", "PlayoffPlayerUIItem", "RewardItem", "MatchCdItem"})
        EXPECT_NE(std::find(ids.begin(), ids.end(), shipped), ids.end()) << shipped;
    for (const auto& id : ids) {
        auto result = UI::UITemplates::LoadRow(engine.ActiveScene(), id);
        EXPECT_TRUE(result.errors.empty()) << id << ": " << result.errors.front();
    }
    EXPECT_EQ(EngineLog::ErrorCount(), errorsBefore);
    UI::UITemplates::SetTextKeyHandler(nullptr);
    EngineLog::SetStderrEnabled(true);
}

}  // namespace
}  // namespace Pellagon

#pragma once

#include "platform/AppPaths.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDriver.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UITemplates.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Pellagon::Platform::UI::Testing {

// The controller of the test list screen: its bound widgets and one property.
struct TestListController : Component {
    Text* title = nullptr;
    ScrollRect* scroll = nullptr;
    std::string titleText;
    static void DeclareFields(FieldList& fields) {
        fields.Bind("Title", &TestListController::title)
            .Bind("Scroll", &TestListController::scroll)
            .Add("title", &TestListController::titleText);
    }
};

inline std::filesystem::path FixtureResources() {
    return Platform::AppPaths::SourceDir() / "tests/platform/ui/resources";
}

// A headless engine and UI at 720x1440 on the test templates and sprites.
class UITest : public ::testing::Test {
public:
    UITest() {
        EngineLog::SetStderrEnabled(false);
        AppPaths::SetResourcesDir(FixtureResources());
        SpriteLibrary::Instance().Reset();
        UITemplates::ClearCache();
        ComponentRegistry::Register<TestListController>("TestListController");
        UITemplates::SetTextKeyHandler([](GameObject& label, const std::string& key) {
            label.GetComponent<Text>()->SetText("[" + key + "]");
        });
    }
    ~UITest() override {
        UITemplates::SetTextKeyHandler(nullptr);
        AppPaths::SetResourcesDir(std::nullopt);
        SpriteLibrary::Instance().Reset();
        UITemplates::ClearCache();
        EngineLog::SetStderrEnabled(true);
    }

    GameObject& Screen(std::string_view id) {
        auto result = UITemplates::LoadScreen(engine.ActiveScene(), id);
        EXPECT_TRUE(result.errors.empty()) << result.errors.front();
        EXPECT_NE(result.root, nullptr);
        return *result.root;
    }
    // A root canvas with a ray-caster, for scenes built in code.
    GameObject& CanvasRoot(const std::string& name = "Canvas") {
        GameObject& root = engine.ActiveScene().CreateObject(name);
        RectOf(root);
        root.AddComponent<Canvas>();
        root.AddComponent<GraphicRaycaster>();
        return root;
    }
    // A child node with a rectangle at pos (lower-left corner, canvas units) of that size.
    static GameObject& Box(GameObject& parent, const std::string& name, Rect area) {
        GameObject& node = parent.AddChild(name);
        RectTransform& rect = RectOf(node);
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({area.x, area.y});
        rect.SetSizeDelta({area.width, area.height});
        return node;
    }
    // The target pixel at canvas point (x, y) after a frame.
    std::uint32_t PixelAt(float x, float y) {
        ui.Render();
        return ui.Frame().At(int(x), 1440 - 1 - int(y));
    }

    Engine engine{Engine::Options{.headless = true, .fixedFrameTime = 1.0 / 60}};
    UISystem ui{engine, UISystem::Options{}};
    UIDriver driver{engine, ui};
};

}  // namespace Pellagon::Platform::UI::Testing

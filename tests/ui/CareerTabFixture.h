/*
 * Runs career tab screens and single row widgets on a headless engine, with a temporary resources
 * folder made mostly of links to the shipped files. SetUp builds that folder first, then points
 * the resource lookup at it and creates the UI frame by hand from the settings written there.
 * TearDown takes back the process-wide changes before the base fixture closes.
 */
#pragma once

#include "foundation/config/records/ConfPitchBall.h"

#include "ShellTestFixture.h"
#include "career/CareerFixture.h"
#include "fakes/FoundationFakes.h"
#include "foundation/FoundationPorts.h"
#include "platform/ui/Canvas.h"
#include "support/TempDir.h"
#include "ui/screens/ScreenTypes.h"
#include "ui/shell/UIController.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace Pellagon::Testing {

// Career screens over CareerTest's logged-in role, headless in the shell's test frame, on the
// shipped templates.
class CareerTabTest : public CareerTest {
protected:
    void SetUp() override {
        CareerTest::SetUp();
        Platform::EngineLog::SetStderrEnabled(false);
        // Must run before the settings are loaded below, because it writes the UISettings.json
        // that names the test frame.
        LinkResources();
        Platform::AppPaths::SetResourcesDir(resources_.Path());
        Platform::UI::UITemplates::ClearCache();
        ConfigManger::Instance().LoadTable<ConfPitchBall>("ConfPitchBall");  // the hub's pitch-type strip
        keyHandler_ = Platform::UI::UITemplates::SetTextKeyHandler([](Platform::GameObject&, const std::string&) {});
        RegisterScreenTypes();
        // Disabled before any frame runs, so the controller does not start its own loading while
        // uiFrame is set by hand.
        controller_.SetEnabled(false);  // no loading screen: the frame is made here
        controller_.uiFrame = UIFramework::UISettings::Load().CreateUIInstance();
        ASSERT_NE(controller_.uiFrame, nullptr);
        engine_.Frame();
    }
    void TearDown() override {
        Platform::UI::UITemplates::SetTextKeyHandler(keyHandler_);
        Platform::AppPaths::SetResourcesDir(std::nullopt);
        Platform::UI::UITemplates::ClearCache();
        Platform::EngineLog::SetStderrEnabled(true);
        CareerTest::TearDown();
    }

    // Widget must be a component on the row's root object. The returned reference points into the
    // scene, so it is valid only while that object lives.
    template <class Widget>
    Widget& LoadRow(const std::string& row) {
        auto made = Platform::UI::UITemplates::LoadRow(engine_.ActiveScene(), row, canvas_);
        EXPECT_TRUE(made.errors.empty()) << row;
        return *made.root->GetComponent<Widget>();
    }
    bool IsOpen(const std::string& id) const { return controller_.uiFrame->IsPanelOpen(id); }

    // Members are built in the order they are declared, so the engine has to stay above the UI
    // system, the driver, the controller and the canvas, which all use it.
    Platform::Engine engine_{Platform::Engine::Options{.headless = true, .fixedFrameTime = 1.0 / 60}};
    Platform::UI::UISystem ui_{engine_, Platform::UI::UISystem::Options{}};
    Platform::UI::UIDriver driver_{engine_, ui_};
    UIController& controller_ = engine_.ActiveScene().CreateObject("ui").AddComponent<UIController>();
    Platform::GameObject* canvas_ = [this] {
        Platform::GameObject& root = engine_.ActiveScene().CreateObject("Canvas");
        root.AddComponent<Platform::UI::Canvas>();
        return &root;
    }();
    ScopedFill<FakeIcons> icons_{FoundationPorts::Icons};
    ScopedFill<FakePopChain> chain_{UIPorts::PopChain};

private:
    // The shipped resources, with the test frame and a screens folder of links the test adds to.
    void LinkResources() {
        namespace fs = std::filesystem;
        const fs::path shipped = Platform::AppPaths::SourceDir() / "resources";
        const fs::path root = resources_.Path();
        fs::create_directories(root / "ui/screens");
        // The folder itself is real and its entries are linked one by one, so a test can add a
        // screen without writing into the shipped folder.
        for (const auto& entry : fs::directory_iterator(shipped / "ui/screens"))
            fs::create_symlink(entry.path(), root / "ui/screens" / entry.path().filename());
        fs::create_symlink(ShellFixtures() / "ui/TestFrame.json", root / "ui/TestFrame.json");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // anything reads it.
        std::ofstream(root / "ui/UISettings.json")
            << R"({ "templateUI": "TestFrame", "screensToRegister": [], "deactivateScreenObjects": true })";
        for (const char* folder : {"ui/sprites", "ui/rows"})
            fs::create_directory_symlink(shipped / folder, root / folder);
        // The ui folder is skipped because it already exists here as a real directory, and linking
        // over it would fail.
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "ui")
                fs::create_symlink(entry.path(), root / entry.path().filename());
    }

    TempDir resources_;
    Platform::UI::UITemplates::TextKeyHandler keyHandler_;
};

}  // namespace Pellagon::Testing

/*
 * Gives the UI shell tests a headless engine, UI system and driver, together with small screens
 * whose hooks can be observed. ShellTest points the resources at the test templates, clears the
 * template cache and registers those screens; a test then builds a frame with MakeFrame and
 * fetches screens from it with Screen. Tests that need the shipped templates build a folder with
 * MergedResources, switch to it and clear the cache again. The resource folder, the template cache
 * and the log echo are shared by the whole process, so the fixture's destructor resets them.
 */
#pragma once

#include "fakes/ScopedFill.h"
#include "fakes/UIFakes.h"
#include "platform/AppPaths.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIDriver.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UITemplates.h"
#include "ui/shell/frame/APanelController.h"
#include "ui/shell/frame/AWindowController.h"
#include "ui/shell/frame/UIFrame.h"
#include "ui/shell/frame/UISettings.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Pellagon::Testing {

using namespace UIFramework;
using Platform::GameObject;

struct TestPanelProperties : PanelProperties {
    std::string title;
    template <class R>
    static void DeclareFields(RecordFields<R>& fields) {
        // The inherited fields must be declared here too, or they would be missing from this
        // record.
        PanelProperties::DeclareFields(fields);
        fields.Add("title", &TestPanelProperties::title);
    }
};

// A screen that writes down each hook as it runs, and the object's active state in WhileHiding.
template <class Base>
class Recording : public Base {
public:
    using Record = typename decltype(Base::properties)::element_type;
    // Grows in call order and is not cleared between showings, so a test that shows a screen twice
    // sees both runs.
    std::vector<std::string> calls;
    // Starts true, so false proves that the object was inactive in WhileHiding, while true alone
    // does not prove that the hook ran.
    bool activeWhileHiding = true;

protected:
    void SetProperties(std::shared_ptr<Record> props) override {
        // Noted before the base runs, so hooks that the base calls in turn come after this entry.
        calls.push_back("SetProperties");
        Base::SetProperties(std::move(props));
    }
    void HierarchyFixOnShow() override {
        calls.push_back("HierarchyFixOnShow");
        Base::HierarchyFixOnShow();
    }
    void OnFitScreen() override {
        calls.push_back("OnFitScreen");
        Base::OnFitScreen();
    }
    // From here on the hooks are recorded without calling the base, unlike the three above.
    void OnPropertiesSet() override { calls.push_back("OnPropertiesSet"); }
    void AddListeners() override { calls.push_back("AddListeners"); }
    void RemoveListeners() override { calls.push_back("RemoveListeners"); }
    void AfterActive() override { calls.push_back("AfterActive"); }
    void WhileHiding() override {
        calls.push_back("WhileHiding");
        activeWhileHiding = this->Object().ActiveSelf();
    }
};

class TestPanel : public Recording<APanelController<TestPanelProperties>> {};
class TestWindow : public Recording<AWindowController<>> {};

// Closes itself from its button.
class ClosableWindow : public AWindowController<> {
public:
    // Null until the template binds it, so the listener hooks rely on the binding having been
    // done.
    Platform::UI::Button* closeBtn = nullptr;
    static void DeclareFields(Platform::FieldList& fields) {
        AWindowController::DeclareFields(fields);
        fields.Bind("closeBtn", &ClosableWindow::closeBtn);
    }

protected:
    // The handle is kept so that RemoveListeners takes off exactly this listener. Without that, a
    // window shown again would close itself once per earlier showing.
    void AddListeners() override { click_ = closeBtn->onClick.Add([this] { UI_Close(); }); }
    void RemoveListeners() override { closeBtn->onClick.Remove(click_); }

private:
    Event<>::Handle click_{};
};

inline std::filesystem::path ShellFixtures() { return Platform::AppPaths::SourceDir() / "tests/ui/resources"; }

// The shipped screen templates beside the test frame and stand-ins, with the shipped rows, sprites,
// tables and texts, in one resources folder of links made for the test.
inline std::filesystem::path MergedResources(const std::string& tag) {
    namespace fs = std::filesystem;
    const fs::path source = Platform::AppPaths::SourceDir();
    // The tag and the process id keep test processes running side by side out of each other's
    // folders. Leftovers are removed first because creating a link fails if its name is taken.
    const fs::path merged = fs::temp_directory_path() / ("pellagon-" + tag + "-" + std::to_string(::getpid()));
    fs::remove_all(merged);
    fs::create_directories(merged / "ui/screens");
    // The test folder comes second, so where both hold the same file name its link replaces the
    // shipped one.
    for (const fs::path& folder : {source / "resources/ui/screens", ShellFixtures() / "ui/screens"})
        for (const auto& entry : fs::directory_iterator(folder)) {
            fs::path link = merged / "ui/screens" / entry.path().filename();
            // Removing a name that does not exist is no error, so this covers new and replaced
            // links alike.
            fs::remove(link);
            fs::create_symlink(entry.path(), link);
        }
    for (const char* file : {"ui/UISettings.json", "ui/TestFrame.json"})
        fs::create_symlink(ShellFixtures() / file, merged / file);
    for (const char* folder : {"ui/sprites", "ui/rows", "config", "i18n"})
        fs::create_directory_symlink(source / "resources" / folder, merged / folder);
    // The folder stays on disk; whoever asked for it deletes it.
    return merged;
}

// A headless engine and UI on the test templates, with the frame the test settings make.
class ShellTest : public ::testing::Test {
public:
    ShellTest() {
        Platform::EngineLog::SetStderrEnabled(false);
        Platform::AppPaths::SetResourcesDir(ShellFixtures());
        Platform::UI::UITemplates::ClearCache();
        Platform::ComponentRegistry::Register<TestPanel>("TestPanel");
        Platform::ComponentRegistry::Register<TestWindow>("TestWindow");
        Platform::ComponentRegistry::Register<ClosableWindow>("ClosableWindow");
    }
    ~ShellTest() override {
        Platform::AppPaths::SetResourcesDir(std::nullopt);
        Platform::UI::UITemplates::ClearCache();
        Platform::EngineLog::SetStderrEnabled(true);
    }

    UIFrame& MakeFrame() {
        UIFrame* made = UISettings::Load().CreateUIInstance();
        EXPECT_NE(made, nullptr);
        return *made;
    }
    template <class T>
    T& Screen(UIFrame& frame, const std::string& id) {
        // Windows are searched before panels, so an id present in both layers gives the window. A
        // screen of another type makes the reference cast throw std::bad_cast.
        IUIScreenController* screen = frame.WindowLayer()->GetScreen(id);
        if (screen == nullptr)
            screen = frame.PanelLayer()->GetScreen(id);
        EXPECT_NE(screen, nullptr) << id;
        return dynamic_cast<T&>(*screen);
    }
    // Running totals, not counts for one test, so compare them with a value taken earlier.
    static std::uint64_t Errors() { return Platform::EngineLog::ErrorCount(); }
    static std::uint64_t Warnings() { return Platform::EngineLog::WarningCount(); }
    // Whether a recent log line holds every part.
    static bool Logged(const std::vector<std::string>& parts) {
        // The parts may come in any order but must share one line; parts spread over several lines
        // do not match.
        for (const auto& line : Platform::EngineLog::RecentLines()) {
            bool all = true;
            for (const auto& part : parts)
                all = all && line.find(part) != std::string::npos;
            if (all)
                return true;
        }
        return false;
    }

    // Engine, UI system and driver are declared in the order they depend on each other, so they
    // are also destroyed in the reverse order.
    Platform::Engine engine{Platform::Engine::Options{.headless = true, .fixedFrameTime = 1.0 / 60}};
    Platform::UI::UISystem ui{engine, Platform::UI::UISystem::Options{}};
    Platform::UI::UIDriver driver{engine, ui};

    // The pop-up chain a closing window steps.
    Pellagon::Testing::ScopedFill<Pellagon::Testing::FakePopChain> chain_{Pellagon::UIPorts::PopChain};
};

}  // namespace Pellagon::Testing

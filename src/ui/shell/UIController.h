#pragma once

#include "foundation/core/BaseDebug.h"
#include "foundation/core/SceneSingleton.h"
#include "platform/ComponentRegistry.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/frame/UIFrame.h"
#include "ui/shell/frame/UISettings.h"

#include <boost/core/demangle.hpp>
#include <fmt/format.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Pellagon {

// The one way game code opens and closes screens: a screen class's id is its own name without
// namespace. It builds the frame when the scene starts and shows the loading screen.
class UIController : public SceneSingleton<UIController> {
public:
    // A screen to show and its record, for callers that pass requests along.
    struct UIData {
        std::string ScreenId;
        std::shared_ptr<UIFramework::IScreenProperties> Properties;
    };

    UIFramework::UISettings defaultUISettings;  // set in the scene
    UIFramework::UIFrame* uiFrame = nullptr;    // made at start

    // Worked out once per type: a type's name never changes while the program runs.
    template <class T>
    static const std::string& ScreenIdOf() {
        static const std::string id = [] {
            std::string name = boost::core::demangle(typeid(T).name());
            auto colon = name.rfind("::");
            return colon == std::string::npos ? name : name.substr(colon + 2);
        }();
        return id;
    }
    // Makes a screen class known to the templates under its id.
    template <class T>
    static void RegisterScreenType() {
        Platform::ComponentRegistry::Register<T>(ScreenIdOf<T>());
        NoteScreenType(ScreenIdOf<T>());
    }
    // The ids of every screen type registered, in the order of their first registration.
    static const std::vector<std::string>& ScreenTypeIds();
    // Whether a screen of that id can open now: its type registered and its template shipped.
    // Buttons to screens the game does not have yet ask this at each showing.
    static bool CanOpen(const std::string& screenId);
    template <class T>
    static bool CanOpen() {
        return CanOpen(ScreenIdOf<T>());
    }

    void Start() override;

    // Also opens a window, the frame deciding by the registered kind. The id even when the show
    // fails.
    template <class T>
    std::string ShowPanel(std::shared_ptr<UIFramework::IScreenProperties> screenProperties = nullptr) {
        std::string id = ScreenIdOf<T>();
        BaseDebug::Log(fmt::format(ShellTexts::LogShowPanel, id));
        OpenPanel(id, std::move(screenProperties));
        return id;
    }
    // Whether the frame showed (or queued) the window.
    template <class T>
    bool OpenWindow(std::shared_ptr<UIFramework::IWindowProperties> winProperties = nullptr) {
        std::string id = ScreenIdOf<T>();
        BaseDebug::Log(fmt::format(ShellTexts::LogOpenWindow, id));
        return OpenPanel(id, std::move(winProperties));
    }
    bool OpenPanel(const std::string& screenId, std::shared_ptr<UIFramework::IScreenProperties> properties = nullptr);

    template <class T>
    void HidePanel() {
        HidePanel(ScreenIdOf<T>());
    }
    // Asks the panel layer alone: a window's id is unknown there.
    void HidePanel(const std::string& screenId);
    // Closes a window, or hides a panel of that id.
    template <class T>
    void CloseWindow() {
        CloseWindow(ScreenIdOf<T>());
    }
    void CloseWindow(const std::string& screenId);

    template <class T>
    T* GetPanel() {
        return uiFrame != nullptr ? uiFrame->GetPanel<T>(ScreenIdOf<T>()) : nullptr;
    }
    template <class T>
    bool IsPanelShow() const {
        return uiFrame != nullptr && uiFrame->IsPanelOpen(ScreenIdOf<T>());
    }

    // Every window and panel hidden at once, then every window again with animation, and the
    // waiting rewards dropped; screens stay registered, the window history empties and queued
    // windows stay queued.
    void CloseAll();

private:
    static void NoteScreenType(const std::string& id);
};

}  // namespace Pellagon

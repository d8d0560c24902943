/*
 * Keeps a registry from id to screen and leaves the way a screen is shown or hidden to the derived
 * layer. Registering gives the screen its id and a callback that removes its entry when it is
 * destroyed. The calls by id look the screen up first and log an error for an unknown id. The
 * registry holds plain pointers and owns no screen, so that callback is what keeps its entries
 * valid.
 */
#pragma once

#include "foundation/core/BaseDebug.h"
#include "foundation/util/OrderedMap.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/frame/IUIScreenController.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace UIFramework {

// Screens of one kind registered by id, in registration order. A screen that is destroyed
// unregisters itself.
template <class TScreen>
class AUILayer : public Pellagon::Platform::Component {
public:
    virtual void ShowScreen(TScreen& screen) = 0;
    virtual void ShowScreen(TScreen& screen, std::shared_ptr<IScreenProperties> properties) = 0;
    virtual void HideScreen(TScreen& screen) = 0;

    // Only the entries go; the screens keep their callbacks, and OnScreenDestroyed ignores one
    // that is no longer registered.
    virtual void Initialize() { registeredScreens.clear(); }

    virtual void ReparentScreen(IUIScreenController& /*controller*/, Pellagon::Platform::GameObject& screenObject) {
        screenObject.SetParent(&Object());
    }

    // Every registered screen, visible or not, so each one's WhileHiding runs again.
    virtual void HideAll(bool shouldAnimateWhenHiding = true) {
        // Calls Hide on the screen itself, so the derived layer's HideScreen doesn't run.
        for (TScreen* screen : Screens())
            screen->Hide(shouldAnimateWhenHiding);
    }

    // The step a derived layer can extend. It doesn't check the id, which RegisterScreen does
    // before calling it.
    virtual void ProcessScreenRegister(const std::string& id, TScreen& controller) {
        // OnScreenDestroyed finds the entry through this id, so it must equal the registry's key.
        controller.SetScreenId(id);
        registeredScreens.Set(id, &controller);
        // A screen may outlive its layer. The weak pointer makes the late callback do nothing, and
        // the lock keeps the layer alive while it runs.
        std::weak_ptr<Component> self = weak_from_this();
        controller.SetScreenDestroyed([self, this](IUIScreenController& screen) {
            if (auto alive = self.lock())
                OnScreenDestroyed(screen);
        });
    }

    virtual void ProcessScreenUnregister(const std::string& id, TScreen& controller) {
        // A screen taken out by hand must no longer report to this layer.
        controller.SetScreenDestroyed(nullptr);
        registeredScreens.erase(id);
    }

    // False, with an error naming the id, when the id is taken.
    bool RegisterScreen(const std::string& id, TScreen& controller) {
        if (registeredScreens.contains(id)) {
            Pellagon::BaseDebug::LogError(fmt::format(Pellagon::ShellTexts::DuplicateScreenId, id));
            return false;
        }
        ProcessScreenRegister(id, controller);
        return true;
    }

    // The id picks the entry and the controller loses its callback, so the two must belong
    // together.
    void UnregisterScreen(const std::string& id, TScreen& controller) {
        if (!registeredScreens.contains(id)) {
            LogUnknown(id);
            return;
        }
        ProcessScreenUnregister(id, controller);
    }

    // Quiet on an unknown id, unlike Registered, so it suits a mere test.
    TScreen* GetScreen(const std::string& id) const {
        TScreen* const* found = registeredScreens.Find(id);
        return found != nullptr ? *found : nullptr;
    }

    void ShowScreenById(const std::string& id) {
        if (TScreen* screen = Registered(id))
            ShowScreen(*screen);
    }
    void ShowScreenById(const std::string& id, std::shared_ptr<IScreenProperties> properties) {
        // With an unknown id the properties are dropped along with the call.
        if (TScreen* screen = Registered(id))
            ShowScreen(*screen, std::move(properties));
    }
    void HideScreenById(const std::string& id) {
        if (TScreen* screen = Registered(id))
            HideScreen(*screen);
    }

    bool IsScreenRegistered(const std::string& id) const { return registeredScreens.contains(id); }

    void OnScreenDestroyed(IUIScreenController& screen) {
        auto* typed = dynamic_cast<TScreen*>(&screen);
        // The pointer is compared as well as the id: if the registry was cleared and another
        // screen took the id, the old screen's end leaves the new entry alone.
        if (typed != nullptr && GetScreen(screen.ScreenId()) == typed)
            UnregisterScreen(screen.ScreenId(), *typed);
    }

protected:
    // The registered screen, or an error naming the id.
    TScreen* Registered(const std::string& id) const {
        TScreen* screen = GetScreen(id);
        if (screen == nullptr)
            LogUnknown(id);
        return screen;
    }

    static void LogUnknown(const std::string& id) {
        Pellagon::BaseDebug::LogError(fmt::format(Pellagon::ShellTexts::UnknownScreenId, id));
    }

    // Taken before any of them runs, so that a screen's hooks may change the registry.
    std::vector<TScreen*> Screens() const {
        std::vector<TScreen*> screens;
        for (const auto& [id, screen] : registeredScreens)
            screens.push_back(screen);
        return screens;
    }

    // Registration order decides the order in which HideAll goes through the screens.
    Pellagon::OrderedMap<std::string, TScreen*> registeredScreens;
};

}  // namespace UIFramework

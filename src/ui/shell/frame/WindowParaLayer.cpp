/*
 * Keeps the popups of the window layer together with the backdrop behind them. AddScreen records
 * each popup, DarkenBG turns the backdrop on just before one is shown, and RefreshDarken later
 * works out from the recorded popups whether it is still needed. The backdrop is optional: without
 * one, both backdrop methods do nothing.
 */
#include "ui/shell/frame/WindowParaLayer.h"

#include "platform/ui/RectTransform.h"
#include "ui/shell/frame/IUIScreenController.h"

#include <algorithm>

namespace UIFramework {

void WindowParaLayer::DeclareFields(Pellagon::Platform::FieldList& fields) {
    fields.Add("darkenBgObject", &WindowParaLayer::darkenBgObject);
}

void WindowParaLayer::AddScreen(Pellagon::Platform::GameObject& screen) {
    screen.SetParent(&Object());
    containedScreens.push_back(Pellagon::Platform::UI::RectOf(screen).weak_from_this());
}

void WindowParaLayer::DarkenBG() {
    if (darkenBgObject == nullptr)
        return;
    darkenBgObject->SetActive(true);
    darkenBgObject->SetAsLastSibling();
}

void WindowParaLayer::RefreshDarken() {
    if (darkenBgObject == nullptr)
        return;
    bool anyShown = std::any_of(containedScreens.begin(), containedScreens.end(), [](const auto& held) {
        auto screen = held.lock();
        // Entries are not removed from the list, so a popup that is gone or inactive is passed
        // over here.
        if (!screen || screen->IsDestroyed() || !screen->Object().ActiveSelf())
            return false;
        auto* window = dynamic_cast<const IWindowController*>(screen.get());
        return window == nullptr || window->DarkensBackground();
    });
    darkenBgObject->SetActive(anyShown);
}

}  // namespace UIFramework

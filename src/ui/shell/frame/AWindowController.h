#pragma once

#include "ui/shell/frame/AUIScreenController.h"

#include <type_traits>

namespace UIFramework {

// A pop-up dialog. Its template decides its hide rule, queue priority and popup flag unless the
// caller's record suppresses the template's.
template <class T = WindowProperties>
class AWindowController : public AUIScreenController<T>, public IWindowController {
    static_assert(std::is_base_of_v<WindowProperties, T>);

public:
    bool HideOnForegroundLost() const override { return this->properties && this->properties->HideOnForegroundLost(); }
    bool IsPopup() const override { return this->properties && this->properties->IsPopup(); }
    ::UIFramework::WindowPriority WindowPriority() const override {
        return this->properties ? this->properties->WindowQueuePriority() : ::UIFramework::WindowPriority::ForceForeground;
    }

    // Asks the window layer to close the window.
    void UI_Close() { this->Notify(this->CloseRequest()); }

protected:
    void SetProperties(std::shared_ptr<T> props) override {
        if (!props)
            return;
        if (!props->SuppressTemplateProperties() && this->properties) {
            props->SetHideOnForegroundLost(this->properties->HideOnForegroundLost());
            props->SetWindowQueuePriority(this->properties->WindowQueuePriority());
            props->SetIsPopup(this->properties->IsPopup());
        }
        this->properties = std::move(props);
    }

    void HierarchyFixOnShow() override { this->Object().SetAsLastSibling(); }
};

}  // namespace UIFramework

/*
 * Declares the notice and its record; the window takes its wording from the localised texts, so
 * the record carries no message.
 */
#pragma once

#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/shell/frame/AWindowController.h"

namespace Pellagon {

class ForbidAccountUIProperties : public UIFramework::WindowProperties {
public:
    bool IsRestrictedRegion = false;

    ForbidAccountUIProperties() = default;
    // Explicit, so a bare bool can't turn into a record by accident.
    explicit ForbidAccountUIProperties(bool isRestrictedRegion) : IsRestrictedRegion(isRestrictedRegion) {}

    template <class R>
    static void DeclareFields(UIFramework::RecordFields<R>& fields) {
        WindowProperties::DeclareFields(fields);
        fields.Add("IsRestrictedRegion", &ForbidAccountUIProperties::IsRestrictedRegion);
    }
};

// The region notice: the game cannot be played here, and either button quits.
class ForbidAccountUI : public UIFramework::AWindowController<ForbidAccountUIProperties> {
public:
    Platform::UI::Text* txtTip = nullptr;
    Platform::UI::Button* closeBtn = nullptr;
    Platform::UI::Button* confirmBtn = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    // Shared by both buttons; the name passed in serves the log and doesn't change the outcome.
    void Quit(std::string_view buttonName);

    // Each handle comes from its button's Add and is needed to remove that same listener later.
    Event<>::Handle closeClick_{};
    Event<>::Handle confirmClick_{};
};

}  // namespace Pellagon

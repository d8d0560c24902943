#pragma once

#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "ui/shell/dialogs/IPopUI.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon {

// The commemoration-day picture: a tap anywhere closes it and moves the chain on.
class MemorialDayUI : public UIFramework::APanelController<>, public IPopUI {
public:
    Platform::UI::Button* closeArea = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

protected:
    void OnPropertiesSet() override { closed_ = false; }
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnClickClose();

    bool closed_ = false;
    Event<>::Handle click_{};
};

}  // namespace Pellagon

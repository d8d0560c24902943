#pragma once

#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/flow/windows/SecondaryConfirmUIProperties.h"
#include "ui/shell/dialogs/IPopUI.h"
#include "ui/shell/frame/AWindowController.h"

#include <string_view>

namespace Pellagon {

// A two-button question. Either button runs the caller's action, then closes the window, then
// steps the pop-up chain when the record asks; the close button answers as cancel.
class SecondaryConfirmUI : public UIFramework::AWindowController<SecondaryConfirmUIProperties>, public IPopUI {
public:
    Platform::UI::Text* titleText = nullptr;
    Platform::UI::Text* contentText = nullptr;
    Platform::UI::Button* confirmBtn = nullptr;
    Platform::UI::Text* confirmText = nullptr;
    Platform::UI::Button* cancelBtn = nullptr;
    Platform::UI::Text* cancelText = nullptr;
    Platform::UI::Button* closeBtn = nullptr;
    Platform::GameObject* allResourceItem = nullptr;  // the top bar

    static void DeclareFields(Platform::FieldList& fields);

    void OnClickConfirmBtn();
    void OnClickCancelBtn();
    void OnClose();

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void ShowResourceBar();
    void Answer(std::string_view buttonName, const SecondaryConfirmUIProperties::Action& action);

    Event<>::Handle confirmClick_{};
    Event<>::Handle cancelClick_{};
    Event<>::Handle closeClick_{};
};

}  // namespace Pellagon

/*
 * Couples the dialog with the record that drives it: the opener fills a ConfirmUIProperties, and
 * the window reads it when its properties are set and again on a click.
 */
#pragma once

#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/shell/dialogs/IPopUI.h"
#include "ui/shell/frame/AWindowController.h"

#include <string>

namespace Pellagon {

// A default record has an empty message, no resource bar and no chain step.
class ConfirmUIProperties : public UIFramework::WindowProperties {
public:
    std::string content;
    // True when this dialog is one link of the pop-up chain, which then advances on either button.
    bool NeedCheckNextPop = false;
    bool needMoney = false;
    bool needDiamond = false;

    ConfirmUIProperties() = default;
    // Inside the parentheses the name means the parameter, so the text is moved from it into the
    // member.
    ConfirmUIProperties(std::string content, bool needCheckNextPop, bool needMoney, bool needDiamond)
        : content(std::move(content)), NeedCheckNextPop(needCheckNextPop), needMoney(needMoney), needDiamond(needDiamond) {}

    template <class R>
    static void DeclareFields(UIFramework::RecordFields<R>& fields) {
        WindowProperties::DeclareFields(fields);
        fields.Add("content", &ConfirmUIProperties::content)
            .Add("NeedCheckNextPop", &ConfirmUIProperties::NeedCheckNextPop)
            .Add("needMoney", &ConfirmUIProperties::needMoney)
            .Add("needDiamond", &ConfirmUIProperties::needDiamond);
    }
};

// A message with a confirm and a close button; either closes it.
class ConfirmUI : public UIFramework::AWindowController<ConfirmUIProperties>, public IPopUI {
public:
    Platform::UI::Text* titleText = nullptr;
    Platform::UI::Text* contentText = nullptr;
    Platform::UI::Button* confirmBtn = nullptr;
    Platform::UI::Button* closeBtn = nullptr;
    Platform::GameObject* allResourceItem = nullptr;  // the money-and-diamond bar

    static void DeclareFields(Platform::FieldList& fields);
    // The window is its own link in the chain, so the once-per-showing guard of IPopUI applies to
    // its clicks.
    IPopUI* popUIChecker() { return this; }

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnButton(std::string_view buttonName);

    // Written by AddListeners and handed back by RemoveListeners, each to the button it came from.
    Event<>::Handle confirmClick_{};
    Event<>::Handle closeClick_{};
};

}  // namespace Pellagon

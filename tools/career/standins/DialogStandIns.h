/*
 * Lets code that opens a reward window, a confirmation or a toast run headless, with buttons that
 * a driver can press. The reward window and the confirmation take their callbacks from the
 * properties they were opened with and close themselves through UIController by type. The toast
 * has no button and only records its text. RegisterDialogStandIns has to run before any of them is
 * opened by its type.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/util/AsyncTaskUtil.h"
#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "ui/screens/flow/windows/ObtainItemsUIProperties.h"
#include "ui/screens/flow/windows/SecondaryConfirmUIProperties.h"
#include "ui/screens/flow/windows/TipProperties.h"
#include "ui/shell/UIController.h"
#include "ui/shell/dialogs/IPopUI.h"
#include "ui/shell/frame/AWindowController.h"

// Headless stand-ins for the reward window, the two-button confirmation and the toast that the
// chain's screens open.
namespace Pellagon::Testing {

// Its close button closes it on the next frame and then runs the record's callback.
class ObtainItemsUI : public UIFramework::AWindowController<ObtainItemsUIProperties> {
public:
    Platform::UI::Button* closeBtn = nullptr;
    static void DeclareFields(Platform::FieldList& fields) {
        AWindowController::DeclareFields(fields);
        fields.Bind("closeBtn", &ObtainItemsUI::closeBtn);
    }

protected:
    void AddListeners() override {
        click_ = closeBtn->onClick.Add([this] {
            // The callback is copied out of the properties because it runs a frame later, after
            // the window has closed. The deferred lambda captures only this copy and not the
            // window.
            std::function<void()> callback = properties->closeCallback;
            AsyncTaskUtil::RunNextFrame([callback] {
                // The window closes before the callback runs, so a callback that opens another
                // screen, or this one again, does not have it closed under it.
                UIController::Instance().CloseWindow<ObtainItemsUI>();
                if (callback)
                    callback();
            });
        });
    }
    void RemoveListeners() override { closeBtn->onClick.Remove(click_); }

private:
    Event<>::Handle click_{};
};

// Either button runs its action, closes the window and, when the record asks, steps the chain.
class SecondaryConfirmUI : public UIFramework::AWindowController<SecondaryConfirmUIProperties>, public IPopUI {
public:
    Platform::UI::Button* confirmBtn = nullptr;
    Platform::UI::Button* cancelBtn = nullptr;
    static void DeclareFields(Platform::FieldList& fields) {
        AWindowController::DeclareFields(fields);
        fields.Bind("confirmBtn", &SecondaryConfirmUI::confirmBtn).Bind("cancelBtn", &SecondaryConfirmUI::cancelBtn);
    }

protected:
    void AddListeners() override {
        confirm_ = confirmBtn->onClick.Add([this] { Answer(properties->confirmAction); });
        cancel_ = cancelBtn->onClick.Add([this] { Answer(properties->cancelAction); });
    }
    void RemoveListeners() override {
        confirmBtn->onClick.Remove(confirm_);
        cancelBtn->onClick.Remove(cancel_);
    }

private:
    // The order is action, close, chain step: the next screen of the chain is asked for only once
    // this window is gone. An empty action is skipped, and the window still closes.
    void Answer(const std::function<void()>& action) {
        // Holds on to the record from before the action, so that NeedCheckNextPop is read from the
        // answered question even if the action or the close changes the window's properties.
        auto record = properties;
        if (action)
            action();
        UIController::Instance().CloseWindow<SecondaryConfirmUI>();
        if (record->NeedCheckNextPop)
            CheckNextPop();
    }

    Event<>::Handle confirm_{};
    Event<>::Handle cancel_{};
};

// Keeps every message it was shown with.
class TipsUI : public UIFramework::AWindowController<TipProperties> {
public:
    // Static, so the texts outlast the window and add up over all showings; nothing here empties
    // the list.
    static inline std::vector<std::string> messages;

protected:
    void OnPropertiesSet() override { messages.push_back(properties->message); }
};

inline void RegisterDialogStandIns() {
    UIController::RegisterScreenType<ObtainItemsUI>();
    UIController::RegisterScreenType<SecondaryConfirmUI>();
    UIController::RegisterScreenType<TipsUI>();
}

}  // namespace Pellagon::Testing

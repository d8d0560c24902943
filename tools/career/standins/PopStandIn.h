#pragma once

#include <memory>
#include <vector>

#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "ui/shell/UIController.h"
#include "ui/shell/dialogs/IPopUI.h"
#include "ui/shell/dialogs/PopPanelProperties.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon::Testing {

// A headless screen of the chain after a round: it keeps the record it was shown with and, on
// its next button, hides and asks the chain for the next screen. Record is the record's type
// (PopProperties for a screen shown without one).
template <class Record>
class PopStandIn : public UIFramework::APanelController<PopPanelProperties>, public IPopUI {
public:
    Platform::UI::Button* nextBtn = nullptr;
    const Record* record = nullptr;  // nullptr when shown without one, or with a record of another type
    std::shared_ptr<const PopProperties> kept;

    static void DeclareFields(Platform::FieldList& fields) {
        APanelController::DeclareFields(fields);
        fields.Bind("nextBtn", &PopStandIn::nextBtn);
    }

protected:
    void OnPropertiesSet() override {
        kept = properties ? properties->record : nullptr;
        record = properties ? properties->template As<Record>() : nullptr;
        OnShown();
    }
    void AddListeners() override { click_ = nextBtn->onClick.Add([this] { OnNext(); }); }
    void RemoveListeners() override { nextBtn->onClick.Remove(click_); }

    // What the screen does to the career when it is shown, and on its next button before it closes.
    virtual void OnShown() {}
    virtual void OnNext() { Close(); }

    void Close() {
        UIController::Instance().HidePanel(ScreenId());
        CheckNextPop();
    }

private:
    Event<>::Handle click_{};
};

}  // namespace Pellagon::Testing

#pragma once

#include "career/GameLogic.h"
#include "platform/ui/Selectable.h"
#include "ui/screens/career/contract/ContractUIProperties.h"
#include "ui/shell/UIController.h"
#include "ui/shell/dialogs/IPopUI.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon {

// Stands in for the running contract's paper while its screen is not built: its OK button hides
// it, lets the pop-up chain go on and then starts the next-button guide step when that is due
// (ContractUI.json).
class ContractUI : public UIFramework::APanelController<ContractUIProperties>, public IPopUI {
public:
    Platform::UI::Button* okBtn = nullptr;

    static void DeclareFields(Platform::FieldList& fields) {
        APanelController::DeclareFields(fields);
        fields.Bind("paperPanel/okBtn", &ContractUI::okBtn);
    }
    IPopUI* popUIChecker() { return this; }

protected:
    void AddListeners() override { click_ = okBtn->onClick.Add([this] { OnClickOkBtn(); }); }
    void RemoveListeners() override { okBtn->onClick.Remove(click_); }

private:
    void OnClickOkBtn() {
        UIController::Instance().HidePanel<ContractUI>();
        CheckNextPop();
        GameLogic::GuideMgr().CheckTrigStarterGuide(GuideType::GuideNextButton);
    }

    Event<>::Handle click_{};
};

}  // namespace Pellagon

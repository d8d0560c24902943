#pragma once

#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "ui/screens/career/contract/ContractPaperUI.h"
#include "ui/screens/career/contract/ContractUIProperties.h"
#include "ui/shell/dialogs/IPopUI.h"

namespace Pellagon {

// The running contract's paper, read only. Its OK button hides it, lets the chain go on and then
// starts the starter guide's next-button step when that step is due; it acts once per showing.
class ContractUI : public ContractPaperUI<ContractUIProperties>, public IPopUI {
public:
    Platform::UI::Button* okBtn = nullptr;
    Platform::UI::Button* fullScreenNextBtn = nullptr;

    static void DeclareFields(Platform::FieldList& fields);
    IPopUI* popUIChecker() { return this; }

    void SetData();
    void PlayAnim();

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnClickOkBtn();

    Event<>::Handle ok_{};
    bool closed_ = false;
};

}  // namespace Pellagon

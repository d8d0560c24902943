#pragma once

#include "platform/ui/Selectable.h"
#include "ui/screens/flow/startup/SelectPosForBatterItem.h"
#include "ui/shell/frame/APanelController.h"

#include <vector>

namespace Pellagon {

// A new batter's fielding position, one row preselected at random; confirming stores it and leads
// to the hub and the welcome.
class SelectPosForBatterUI : public UIFramework::APanelController<> {
public:
    std::vector<SelectPosForBatterItem*> posItems;
    Platform::UI::Button* confirmBtn = nullptr;

    static void DeclareFields(Platform::FieldList& fields);
    void Awake() override;
    void ResetPosItemAction();

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnClickConfirmBtn();

    Event<>::Handle click_{};
    bool confirmed_ = false;
};

}  // namespace Pellagon

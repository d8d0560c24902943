#pragma once

#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "ui/screens/career/contract/ContractListListView.h"
#include "ui/shell/frame/APanelController.h"

#include <memory>
#include <vector>

namespace Pellagon {

// The role's contracts: the running one first, then the offers oldest first. Redrawn on every
// showing and on every contract change while shown.
class ContractListUI : public UIFramework::APanelController<> {
public:
    ContractListListView* contractListView = nullptr;
    Platform::UI::Button* closeBtn = nullptr;
    Platform::GameObject* emptyTip = nullptr;
    std::shared_ptr<std::vector<ContractListItemData>> contractListData = std::make_shared<std::vector<ContractListItemData>>();

    static void DeclareFields(Platform::FieldList& fields);

    void RefreshUI();

protected:
    void OnPropertiesSet() override { RefreshUI(); }
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnClickClose();

    Event<>::Handle close_{};
    Event<>::Handle change_{};
};

}  // namespace Pellagon

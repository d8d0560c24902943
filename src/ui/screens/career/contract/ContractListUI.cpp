/*
 * Builds one row per contract from the contract manager and hands them to the list view, with the
 * empty tip standing in when there are none. The contract-change event runs the same rebuild, so
 * accepting or rejecting an offer on its paper also updates this list.
 */
#include "ui/screens/career/contract/ContractListUI.h"

#include "career/GameLogic.h"
#include "career/IContractManager.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/CrashLogManager.h"
#include "ui/screens/career/contract/ContractScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"

namespace Pellagon {
namespace {

namespace T = ContractScreenTexts;

}  // namespace

void ContractListUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("panel/contractListView", &ContractListUI::contractListView)
        .Bind("panel/closeBtn", &ContractListUI::closeBtn)
        .Bind("panel/emptyTip", &ContractListUI::emptyTip);
}

void ContractListUI::RefreshUI() {
    // The same vector is refilled on every call, and each new row takes its unread flag from the
    // contract as it is now. The row's constructor reads through the pointer, so a null contract
    // must not get here.
    contractListData->clear();
    for (const auto& contract : GameLogic::ContractMgr().GetAllContracts())
        contractListData->emplace_back(contract);
    contractListView->SetData(contractListData);
    emptyTip->SetActive(contractListData->empty());
}

void ContractListUI::AddListeners() {
    close_ = closeBtn->onClick.Add([this] { OnClickClose(); });
    change_ = ActionManager::ContractUI::OnContractChange.Add([this] { RefreshUI(); });
}

// The change event is not owned by this panel and its callback holds `this`, so a handle left
// there would still call in.
void ContractListUI::RemoveListeners() {
    closeBtn->onClick.Remove(close_);
    ActionManager::ContractUI::OnContractChange.Remove(change_);
}

void ContractListUI::OnClickClose() {
    CrashLogManager::Instance().LogButtonTrig(T::ContractListUIName, T::CloseButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    UIController::Instance().HidePanel<ContractListUI>();
}

}  // namespace Pellagon

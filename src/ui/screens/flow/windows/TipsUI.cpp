/*
 * Shows each message as a pooled row and closes the window when the last row has gone. Awake must
 * run before ShowTip, since it sets up the pool that the rows come from.
 */
#include "ui/screens/flow/windows/TipsUI.h"

#include "foundation/core/BaseDebug.h"
#include "ui/screens/flow/FlowTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/UIController.h"

namespace Pellagon {

void TipsUI::DeclareFields(Platform::FieldList& fields) {
    AWindowController::DeclareFields(fields);
    fields.Bind("tipParent", &TipsUI::tipParent).Bind("tipParent/tipItemTemplate", &TipsUI::tipItemTemplate);
}

void TipsUI::Awake() {
    tipItemTemplate->SetActive(false);
    tipItemPool.InitComponentPool(tipItemTemplate, PooledRows, &tipParent->Object());
}

void TipsUI::ShowTip(const std::string& message) {
    if (message.empty()) {
        BaseDebug::LogWarning(FlowTexts::EmptyTip);
        return;
    }
    AudioManager::Instance().PlayEffect(FlowTexts::TipSound, 1);
    for (TipItem* shown : tipItemPool.GetOutComponentSet())
        shown->CheckQuickHide();
    // Taken after the loop above, so the new row is not told to hide early.
    TipItem* row = tipItemPool.GetComponentFormPool();
    if (row == nullptr)
        return;
    row->Object().SetAsLastSibling();
    row->SetData(message);
    row->PlayAnim([this](TipItem& ended) {
        // Back in the pool before the check, or CheckClose would still count this row as out and
        // leave the window open.
        tipItemPool.ReturnComponentToPool(&ended);
        CheckClose();
    });
}

void TipsUI::CheckClose() {
    if (tipItemPool.GetOutComponentSet().empty())
        UIController::Instance().CloseWindow<TipsUI>();
}

}  // namespace Pellagon

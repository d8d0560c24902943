/*
 * Shows the cool-down table by turning the configuration rows into list items each time the
 * panel's properties are set, and closes on a tap.
 */
#include "ui/screens/career/recover/MatchCdListUI.h"

#include <memory>
#include <vector>

#include "foundation/config/ConfigManger.h"
#include "foundation/core/CrashLogManager.h"
#include "ui/screens/career/recover/RecoverScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"

namespace Pellagon {

void MatchCdListUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("panel/matchCdListView", &MatchCdListUI::matchCdListView).Bind("panel/closeBtn", &MatchCdListUI::closeBtn);
}

void MatchCdListUI::OnPropertiesSet() {
    // The list is built anew and handed to the view as a shared pointer, which the view can hold
    // beyond this call.
    auto rows = std::make_shared<std::vector<MatchCdItemData>>();
    // Numbers the items from 0 in the order the configuration gives them, so the third row gets
    // index 2.
    int index = 0;
    for (const auto& conf : ConfigManger::Instance().GetAllConfMatchCD())
        rows->emplace_back(conf, index++);
    matchCdListView->SetData(rows);
}

void MatchCdListUI::AddListeners() { close_ = closeBtn->onClick.Add([this] { OnClickCloseBtn(); }); }

// Uses the handle stored by AddListeners, which therefore has to run first.
void MatchCdListUI::RemoveListeners() { closeBtn->onClick.Remove(close_); }

void MatchCdListUI::OnClickCloseBtn() {
    CrashLogManager::Instance().LogButtonTrig(RecoverScreenTexts::MatchCdListUIName, RecoverScreenTexts::CloseBtnName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    UIController::Instance().HidePanel<MatchCdListUI>();
}

}  // namespace Pellagon

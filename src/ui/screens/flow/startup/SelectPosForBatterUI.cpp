/*
 * Lets the player pick one position row and stores it for the current role. The rows do their own
 * selecting; this screen gives them a shared reset that makes the choice exclusive, and on
 * confirming asks them which one is selected. A successful confirm writes the position first, then
 * swaps this panel for the navigation panel and the welcome.
 */
#include "ui/screens/flow/startup/SelectPosForBatterUI.h"

#include "career/GameLogic.h"
#include "foundation/core/CrashLogManager.h"
#include "platform/Random.h"
#include "career/IRoleManager.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/flow/startup/WelcomeUI.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

#include <algorithm>

namespace Pellagon {

void SelectPosForBatterUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("confirmBtn", &SelectPosForBatterUI::confirmBtn);
}

void SelectPosForBatterUI::Awake() {
    APanelController::Awake();
    // Passing true takes in rows that are inactive at this moment.
    posItems = Object().GetComponentsInChildren<SelectPosForBatterItem>(true);
}

void SelectPosForBatterUI::ResetPosItemAction() {
    for (SelectPosForBatterItem* row : posItems)
        row->UnSelecte();
}

// A new showing starts clean: confirming is allowed again and marks left from an earlier showing
// are cleared before one row is preselected.
void SelectPosForBatterUI::OnPropertiesSet() {
    confirmed_ = false;
    ResetPosItemAction();
    for (SelectPosForBatterItem* row : posItems)
        row->resetAction = [this] { ResetPosItemAction(); };
    // The drawn number is used directly as an index, so with 8 rows it must lie in 0 to 7; without
    // rows there is nothing to draw from.
    if (!posItems.empty())
        posItems[std::size_t(Platform::Random::Range(0, int(posItems.size())))]->DoSelected();
}

void SelectPosForBatterUI::AddListeners() { click_ = confirmBtn->onClick.Add([this] { OnClickConfirmBtn(); }); }

void SelectPosForBatterUI::RemoveListeners() { confirmBtn->onClick.Remove(click_); }

void SelectPosForBatterUI::OnClickConfirmBtn() {
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    CrashLogManager::Instance().LogButtonTrig(ScreenTexts::SelectPosForBatterUIId, ScreenTexts::ConfirmButtonName);
    if (confirmed_)
        return;
    auto chosen = std::find_if(posItems.begin(), posItems.end(), [](auto* row) { return row->IsSelected(); });
    if (chosen == posItems.end()) {
        UIUtil::ShowTip(UIUtil::Local(ScreenTexts::KeyChoosePosition));
        return;
    }
    // Set only once a position is found, so a tap that merely showed the tip leaves the button
    // usable, while a second tap after success does nothing.
    confirmed_ = true;
    GameLogic::RoleMgr().SetBatterPosition((*chosen)->GetBatterPosition());
    UIController& ui = UIController::Instance();
    ui.HidePanel<SelectPosForBatterUI>();
    ui.OpenPanel(std::string(ScreenTexts::NavigationUIId));
    WelcomeUI::ShowForCurrentRole();
}

}  // namespace Pellagon

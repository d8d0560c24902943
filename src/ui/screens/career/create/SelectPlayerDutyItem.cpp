/*
 * Raises and follows the shared duty event, so a tap changes the lights only by way of that event.
 */
#include "ui/screens/career/create/SelectPlayerDutyItem.h"

#include "foundation/core/ActionManager.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {

using Choices = ActionManager::CreateUI;

void SelectPlayerDutyItem::DeclareFields(Platform::FieldList& fields) {
    CreateChoiceItem::DeclareFields(fields);
    fields.Add("duty", &SelectPlayerDutyItem::duty);
}

void SelectPlayerDutyItem::OnTapped() {
    // Returns before the event is raised, so the tip appears while the recorded duty and the lit
    // row stay as they were.
    if (PlayerDutyOf() == PlayerDuty::TWO_WAY) {
        UIUtil::ShowTip(UIUtil::Local(ScreenTexts::KeyTwoWayDuty));
        return;
    }
    Choices::selectPlayerDuty.Raise(PlayerDutyOf());
}
void SelectPlayerDutyItem::Listen() {
    chosen_ = Choices::selectPlayerDuty.Add([this](PlayerDuty chosen) { SetLight(chosen == PlayerDutyOf()); });
}
void SelectPlayerDutyItem::Unlisten() { Choices::selectPlayerDuty.Remove(chosen_); }

}  // namespace Pellagon

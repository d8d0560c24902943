/*
 * Shows one start template and links it to the shared selectRole event: a tap raises the
 * template's record, and the rows relight themselves from the answer.
 */
#include "ui/screens/career/create/SelectPlayerItem.h"

#include "foundation/core/ActionManager.h"
#include "foundation/util/Utility.h"
#include "ui/shell/icons/IconUtil.h"

#include <string>

namespace Pellagon {

using Choices = ActionManager::CreateUI;

void SelectPlayerItem::DeclareFields(Platform::FieldList& fields) {
    CreateChoiceItem::DeclareFields(fields);
    fields.Add("playerIcon", &SelectPlayerItem::playerIcon).Add("numberText", &SelectPlayerItem::numberText);
}

void SelectPlayerItem::SetData(const ConfRoles& roles, bool isLight) {
    // The record is copied for the later tap; startRoleId keeps its id for the comparison in
    // Listen.
    confRoles = roles;
    startRoleId = roles.Id;
    playerIcon->SetSprite(IconUtil::GetRoleIcon(roles.Icon).name);
    numberText->SetText(std::to_string(roles.Number));
    // Converted channel by channel, as the config helper and the text widget use different colour
    // types.
    const Color number = Utility::ToColor(roles.NumberColor);
    numberText->color = Platform::Color{number.r, number.g, number.b, number.a};
    SetLight(isLight);
}

void SelectPlayerItem::OnTapped() { Choices::selectRole.Raise(confRoles); }
void SelectPlayerItem::Listen() {
    chosen_ = Choices::selectRole.Add([this](const ConfRoles& chosen) { SetLight(chosen.Id == startRoleId); });
}
// The light goes out with the subscription, since a disabled row no longer hears which template is
// chosen.
void SelectPlayerItem::Unlisten() {
    Choices::selectRole.Remove(chosen_);
    HideLight();
}

}  // namespace Pellagon

/*
 * Shows one club in a picker row and connects its toggle to the list's owner. The row keeps no
 * selection of its own: it displays the record's flag and reports changes through the record's
 * callback.
 */
#include "ui/screens/flow/boxscore/rows/SimDevTeamItem.h"

#include "ui/shell/AudioManager.h"
#include "ui/shell/icons/IconUtil.h"

namespace Pellagon {

void SimDevTeamItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("nameText", &SimDevTeamItem::nameText)
        .Add("areaText", &SimDevTeamItem::areaText)
        .Add("levelText", &SimDevTeamItem::levelText)
        .Add("teamImage", &SimDevTeamItem::teamImage)
        .Add("selectBtn", &SimDevTeamItem::selectBtn);
}

void SimDevTeamItem::SetData(int /*index*/, const SimDevTeamItemData& data) {
    nameText->SetText(data.Name());
    areaText->SetText(data.Area());
    teamImage->SetSprite(IconUtil::GetTeamLogo(static_cast<ConfTeamEnum>(data.Team->Id)).name);
    // Listeners go first, otherwise a reused row would also report the index it showed before. The
    // state is then set without notifying, so binding a row never counts as a choice.
    selectBtn->onValueChanged.Clear();
    selectBtn->SetIsOnWithoutNotify(data.IsSelected);
    // The list's owner keeps the choice: a holder shows other rows as the list scrolls.
    selectBtn->onValueChanged.Add([index = data.Index, report = data.UpdateListAfterSelect](bool on) {
        AudioManager::Instance().PlayDefaultClickBtn();
        report(index, on);
    });
}

}  // namespace Pellagon

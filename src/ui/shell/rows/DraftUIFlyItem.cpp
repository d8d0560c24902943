/*
 * Fills the announcement of a pick and hands its movement to RowFlight. DoFly and ClearAnim pass
 * the same sequence, object and panel, so both act on the same flight. SetData has to come first,
 * because DoFly reads Data.IsUser.
 */
#include "ui/shell/rows/DraftUIFlyItem.h"

#include <string>

#include "foundation/config/extensions/ConfClubExtensions.h"
#include "ui/shell/rows/RowFlight.h"

namespace Pellagon {

void DraftUIFlyItem::DeclareFields(Platform::FieldList& fields) {
    fields.Bind("panel", &DraftUIFlyItem::draftUIFlyItem)
        .Bind("panel/teamIconImage", &DraftUIFlyItem::teamIconImage)
        .Bind("panel/numText", &DraftUIFlyItem::numText)
        .Bind("panel/nameText", &DraftUIFlyItem::nameText)
        .Add("iconBgImage", &DraftUIFlyItem::iconBgImage)
        .Add("posItem", &DraftUIFlyItem::posItem)
        .Add("mineColor", &DraftUIFlyItem::mineColor)
        .Add("othersColor", &DraftUIFlyItem::othersColor);
}

void DraftUIFlyItem::SetData(const Data::DraftPlayer& player) {
    Data = player;
    Platform::Color color = player.IsUser ? mineColor : othersColor;
    numText->SetText(std::to_string(player.UserDraftOrder));
    numText->SetColor(color);
    teamIconImage->SetSprite(ConfClubExtensions::Logo(player.TeamCode).name);
    // A pick without a name gets an empty text, so the previous pick's name does not stay on
    // screen.
    nameText->SetText(player.Name.value_or(std::string()));
    nameText->SetColor(color);
    if (posItem != nullptr)
        posItem->SetData(static_cast<Sim::Position>(player.Position));
}

void DraftUIFlyItem::DoFly(std::function<void(DraftUIFlyItem&)> endCallback) {
    // The wrapper hands this item to the callback. Calling an empty std::function would throw,
    // hence the test. The lambda holds this, so the item must still exist when the flight ends.
    RowFlight::Fly(flySeq, Object(), *draftUIFlyItem, Data.IsUser, [this, end = std::move(endCallback)] {
        if (end)
            end(*this);
    });
}

void DraftUIFlyItem::ClearAnim() { RowFlight::Clear(flySeq, Object(), *draftUIFlyItem); }

}  // namespace Pellagon

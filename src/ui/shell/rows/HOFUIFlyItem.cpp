/*
 * Fills the announcement of an inductee and lets RowFlight move it. SetData stores the player
 * before painting, and DoFly later takes IsUser from that copy, so the data must be set before the
 * flight starts. DoFly and ClearAnim share one sequence and one panel.
 */
#include "ui/shell/rows/HOFUIFlyItem.h"

#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/config/extensions/ConfCountryExtensions.h"
#include "ui/shell/rows/RowFlight.h"

namespace Pellagon {

void HOFUIFlyItem::DeclareFields(Platform::FieldList& fields) {
    fields.Bind("panel", &HOFUIFlyItem::hofUIFlyItem)
        .Bind("panel/teamIconImage", &HOFUIFlyItem::teamIconImage)
        .Bind("panel/nameText", &HOFUIFlyItem::nameText)
        .Bind("panel/countryImage", &HOFUIFlyItem::countryImage)
        .Add("posItem", &HOFUIFlyItem::posItem)
        .Add("normalNameColor", &HOFUIFlyItem::normalNameColor)
        .Add("selfNameColor", &HOFUIFlyItem::selfNameColor);
}

void HOFUIFlyItem::SetData(const HOFPlayer& player) {
    Data = player;
    teamIconImage->SetSprite(ConfClubExtensions::Logo(player.TeamCode).name);
    nameText->SetText(player.Name);
    nameText->SetColor(player.IsUser ? selfNameColor : normalNameColor);
    if (posItem != nullptr)
        posItem->SetData(static_cast<Sim::Position>(player.Position));
    // The stored country is cast to the enum without a range check here, so it must already hold a
    // valid ConfCountryEnum value.
    countryImage->SetSprite(ConfCountryExtensions::Logo(static_cast<ConfCountryEnum>(player.Country)).name);
}

void HOFUIFlyItem::DoFly(std::function<void(HOFUIFlyItem&)> endCallback) {
    // The callback may be empty and is tested before the call. The lambda keeps a pointer to this
    // item, which must outlive the flight.
    RowFlight::Fly(flySeq, Object(), *hofUIFlyItem, Data.IsUser, [this, end = std::move(endCallback)] {
        if (end)
            end(*this);
    });
}

void HOFUIFlyItem::ClearAnim() { RowFlight::Clear(flySeq, Object(), *hofUIFlyItem); }

}  // namespace Pellagon

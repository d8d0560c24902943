/*
 * Copies one line-up entry into the row's widgets; SetData overwrites the badge, rating and MVP
 * mark on every call, so a reused row keeps nothing old.
 */
#include "ui/screens/career/club/rows/ClubLineupItem.h"

#include <string>

namespace Pellagon {

void ClubLineupItem::DeclareFields(Platform::FieldList& fields) {
    fields.Bind("posItem2", &ClubLineupItem::posItem2).Bind("ovrText", &ClubLineupItem::ovrText).Bind("mVPImage", &ClubLineupItem::mVPImage);
}

void ClubLineupItem::SetData(const DTOs::ClubLineupItemDto& dto) {
    posItem2->SetData(dto.Position);
    ovrText->SetText(std::to_string(dto.Ovr));
    mVPImage->SetActive(dto.IsMVP);
}

}  // namespace Pellagon

/*
 * Keeps the dto and prints its score as a plain whole number; SetData paints no other widget.
 */
#include "ui/shell/rows/AllStarUIScreen3TeamItem.h"

#include <string>

namespace Pellagon {

void AllStarUIScreen3TeamItem::DeclareFields(Platform::FieldList& fields) {
    fields.Bind("scoreText", &AllStarUIScreen3TeamItem::scoreText)
        .Add("rect", &AllStarUIScreen3TeamItem::rect)
        .Add("bgImage", &AllStarUIScreen3TeamItem::bgImage)
        .Add("divisionText", &AllStarUIScreen3TeamItem::divisionText)
        .Add("teamImage", &AllStarUIScreen3TeamItem::teamImage);
}

// scoreText is dereferenced unchecked, so it must be assigned before the first call.
void AllStarUIScreen3TeamItem::SetData(const DTOs::AllStarUIScreen3TeamItemDto& dto) {
    data = dto;
    scoreText->SetText(std::to_string(dto.Score));
}

}  // namespace Pellagon

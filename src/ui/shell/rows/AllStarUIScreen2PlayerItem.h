/*
 * Declares a line-up row with an inner panel, a select image and a copy of the last dto.
 */
#pragma once

#include "platform/Color.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/dtos/AllStarUIDto.h"

namespace Pellagon {

// One player of an All-Star line-up face-off: batting-order number or fielding position, name, club.
class AllStarUIScreen2PlayerItem : public Platform::Component {
public:
    // SetData returns it to x 0, so a sideways offset lasts only until the row is next filled.
    Platform::UI::RectTransform* movePanel = nullptr;
    Platform::UI::RectTransform* rect = nullptr;
    Platform::UI::Image* bgImage = nullptr;
    Platform::UI::Text* positionText = nullptr;
    Platform::UI::Text* nameText = nullptr;
    Platform::UI::Image* teamIconImage = nullptr;
    Platform::GameObject* selectImage = nullptr;
    // Applied when dto.IsUser is true. It equals othersColor by default, so the two look different
    // only after one has been changed.
    Platform::Color mineColor = Platform::Color::White();
    Platform::Color othersColor = Platform::Color::White();
    DTOs::AllStarUIScreen2PlayerItemDto data;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(const DTOs::AllStarUIScreen2PlayerItemDto& dto);
};

}  // namespace Pellagon

/*
 * Declares a small score row: widget pointers that start null, and a copy of the last dto.
 */
#pragma once

#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/dtos/AllStarUIDto.h"

namespace Pellagon {

// One team's final score of the All-Star game.
class AllStarUIScreen3TeamItem : public Platform::Component {
public:
    Platform::UI::RectTransform* rect = nullptr;
    Platform::UI::Image* bgImage = nullptr;
    Platform::UI::Text* divisionText = nullptr;
    Platform::UI::Image* teamImage = nullptr;
    Platform::UI::Text* scoreText = nullptr;
    // Replaced as a whole by each SetData, before the score text is written.
    DTOs::AllStarUIScreen3TeamItemDto data;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(const DTOs::AllStarUIScreen3TeamItemDto& dto);
};

}  // namespace Pellagon

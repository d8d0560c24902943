/*
 * Declares a table row that has no behaviour beyond being filled: SetData writes an entry into the
 * bound widgets and keeps a copy.
 */
#pragma once

#include "platform/Color.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/dtos/CBCResultUIDto.h"

namespace Pellagon {

// One side of the CBC points table.
class CBCResultUIPointItem : public Platform::Component {
public:
    Platform::UI::Image* teamIconImage = nullptr;
    Platform::UI::Text* teamNameText = nullptr;
    Platform::UI::Text* winNumText = nullptr;
    Platform::UI::Text* loseNumText = nullptr;
    Platform::UI::Text* netPointNumText = nullptr;
    Platform::UI::Text* pointNumText = nullptr;
    // Used for all five texts when the entry is the user's; othersColor is used otherwise.
    Platform::Color mineColor;
    Platform::Color othersColor;
    DTOs::CBCResultUIPointItemDto data;

    static void DeclareFields(Platform::FieldList& fields);
    void SetData(const DTOs::CBCResultUIPointItemDto& entry);
};

}  // namespace Pellagon

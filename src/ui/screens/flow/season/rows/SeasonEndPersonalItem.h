#pragma once

#include <optional>

#include "platform/FieldList.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/dtos/SeasonEndPersonalUIDto.h"

namespace Pellagon {

// One ability of the personal summary: its name, old and new level and a bar filled to the new one.
class SeasonEndPersonalItem : public Platform::Component {
public:
    Platform::GameObject* bgLightImage = nullptr;
    Platform::GameObject* bgDarkImage = nullptr;
    Platform::UI::Text* abilityNameText = nullptr;
    Platform::UI::Text* abilityOldLevelText = nullptr;
    Platform::UI::Text* abilityNewLevelText = nullptr;
    Platform::UI::Image* progressFgImage = nullptr;
    std::optional<DTOs::SeasonEndPersonalItemDto> data;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(int index, const DTOs::SeasonEndPersonalItemDto& row);
};

}  // namespace Pellagon

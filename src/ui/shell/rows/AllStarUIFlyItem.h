/*
 * Declares a component that holds pointers to its scene objects, two name colours and a copy of
 * the last dto, which SetData paints from.
 */
#pragma once

#include "platform/Color.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "state/dtos/AllStarUIDto.h"
#include "ui/shell/rows/IPosItem.h"

namespace Pellagon {

// The All-Star game's MVP banner, on the winning team's background.
class AllStarUIFlyItem : public Platform::Component {
public:
    Platform::GameObject* iconBgImageAL = nullptr;
    Platform::GameObject* iconBgImageNL = nullptr;
    Platform::GameObject* divisionTextAL = nullptr;
    Platform::GameObject* divisionTextNL = nullptr;
    // May stay null; SetData then skips the badge.
    IPosItem* posItem2 = nullptr;
    Platform::UI::Text* nameText = nullptr;
    Platform::Color normalNameColor = Platform::Color::White();
    // Used when dto.IsMeMvp is true; opaque green by default, so it differs from the white of
    // normalNameColor without further setup.
    Platform::Color selfNameColor{0, 1, 0, 1};
    DTOs::AllStarUIFlyItemDto data;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(const DTOs::AllStarUIFlyItemDto& dto);
};

}  // namespace Pellagon

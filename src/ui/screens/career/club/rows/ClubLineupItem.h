#pragma once

#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "state/dtos/ClubUIDto.h"
#include "ui/screens/career/widgets/PosItem.h"

namespace Pellagon {

// One line-up row of the club tab: the position's badge, the rating and the MVP mark.
class ClubLineupItem : public Platform::Component {
public:
    PosItem* posItem2 = nullptr;
    Platform::UI::Text* ovrText = nullptr;
    Platform::GameObject* mVPImage = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(const DTOs::ClubLineupItemDto& dto);
};

}  // namespace Pellagon

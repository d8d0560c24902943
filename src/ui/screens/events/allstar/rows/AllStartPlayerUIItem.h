#pragma once

#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/dtos/AllStartPlayerUIDto.h"

namespace Pellagon {

// One player of an All-Star roster page: position, club logo, and the player's age, name and club
// on the others' panel, or on the self panel for the role.
class AllStartPlayerUIItem : public Platform::Component {
public:
    static constexpr float SelfPulseScale = 1.2f;

    Platform::GameObject* othersPanel = nullptr;
    Platform::UI::Image* othersBgImage = nullptr;
    Platform::UI::Text* othersAgeText = nullptr;
    Platform::UI::Text* othersPlayerNameText = nullptr;
    Platform::UI::Text* othersTeamNameText = nullptr;
    Platform::GameObject* selfPanel = nullptr;
    Platform::UI::Image* selfBgImage = nullptr;
    Platform::UI::Text* selfAgeText = nullptr;
    Platform::UI::Text* selfPlayerNameText = nullptr;
    Platform::UI::Text* selfTeamNameText = nullptr;
    Platform::UI::Text* positionText = nullptr;
    Platform::UI::Image* teamIconImage = nullptr;
    DTOs::AllStartPlayerUIItemDto data;
    Platform::Sequence seq;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(const DTOs::AllStartPlayerUIItemDto& dto);
    void RefreshUI();
    // Folded flat, ready to unfold.
    void InitAnim();
    // Unfolds; the role's row overshoots and settles.
    void PlayAnim();
};

}  // namespace Pellagon

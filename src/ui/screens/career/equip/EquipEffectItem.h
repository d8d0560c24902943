#pragma once

#include "career/EquipEffectItemDto.h"
#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Pellagon {

// One effect of a piece of equipment: locked until its level, else its bonus now and at the next
// level (only now at the maximum). A tap explains the effect or names its unlock level.
class EquipEffectItem : public Platform::Component {
public:
    Platform::UI::Button* unlockPanel = nullptr;
    Platform::UI::Button* lockPanel = nullptr;
    Platform::UI::Text* nameText = nullptr;
    Platform::GameObject* normalPanel = nullptr;
    Platform::UI::Text* currentText = nullptr;
    Platform::UI::Text* nextText = nullptr;
    Platform::UI::Text* addText = nullptr;
    Platform::GameObject* maxPanel = nullptr;
    Platform::UI::Text* maxCurrentText = nullptr;
    DTOs::EquipEffectItemDto equipEffectItemDto;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(const DTOs::EquipEffectItemDto& dto);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick(std::string_view button);

    Event<>::Handle unlocked_{};
    Event<>::Handle locked_{};
    bool listening_ = false;
};

}  // namespace Pellagon

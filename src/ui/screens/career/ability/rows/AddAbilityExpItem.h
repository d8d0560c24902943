#pragma once

#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "state/UserAbility.h"

#include <optional>

namespace Pellagon {

// One ability on the allotment screen: its name, level and bar, and the button that moves a share
// of the free experience onto it. The bar runs on from what it showed last, level by level.
class AddAbilityExpItem : public Platform::Component {
public:
    Platform::GameObject* lightBg = nullptr;
    Platform::GameObject* darkBg = nullptr;
    Platform::UI::Text* abilityName = nullptr;
    Platform::UI::Button* abilityHelpBtn = nullptr;
    Platform::UI::Text* abilityLevel = nullptr;
    Platform::UI::Image* expBar = nullptr;
    Platform::UI::Button* addBtn = nullptr;
    Platform::UI::Image* btnFlash = nullptr;
    Platform::UI::Text* maxLevelTag = nullptr;
    Platform::UI::RectTransform* views = nullptr;
    Platform::UI::Image* backExpBar = nullptr;
    Platform::UI::Image* flash = nullptr;
    float progressTime = 0.35f;
    std::optional<UserAbility> ability;
    int lastLevel = 0;
    float lastFillAmount = 0;
    Platform::Sequence showSeq;

    static constexpr float ShowSeconds = 0.5f;
    static constexpr float ShowStep = 0.01f;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(int index, const UserAbility& userAbility, bool needAnim, bool showAddBtn);
    void InitFillAmount();
    void ShowAnim(float duration, float delay, bool isLeft);
    void AddAbilityExp();
    void RefreshExpProgress(const UserAbility& userAbility);
    void OnClickAddBtn();
    void OnClickHelpBtn();

    void OnEnable() override;
    void OnDisable() override;

private:
    // The level text, the tag and the add button as the ability stands now.
    void ShowLevel();
    static float LevelFill(const UserAbility& userAbility);

    Platform::Sequence barSeq_;
    Event<>::Handle add_{}, help_{};
};

}  // namespace Pellagon

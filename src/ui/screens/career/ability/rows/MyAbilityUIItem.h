/*
 * Declares a list row that holds its own copy of an ability and owns the sequence that fills its
 * bar.
 */
#pragma once

#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "state/UserAbility.h"

#include <optional>

namespace Pellagon {

// One ability on the ability list: its short name, level and bar; a tap shows its help.
class MyAbilityUIItem : public Platform::Component {
public:
    // Background for odd indexes; darkButton serves the even ones, so the first row, index 0, is
    // dark.
    Platform::UI::Button* lightButton = nullptr;
    Platform::UI::Button* darkButton = nullptr;
    Platform::UI::Text* abilityName = nullptr;
    Platform::UI::Button* abilityHelpBtn = nullptr;
    Platform::UI::Text* abilityLevel = nullptr;
    Platform::UI::Image* expBar = nullptr;
    std::optional<UserAbility> ability;

    static constexpr float FillDelay = 0.2f;
    static constexpr float FillSeconds = 1;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(int index, const UserAbility& userAbility);
    // Can be called again during a fill, since it stops the running one first.
    void InitFillAmount(const UserAbility& userAbility);
    void OnClickHelpBtn();

    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Sequence fillSeq_;
    // Valid between OnEnable, which sets them, and OnDisable, which hands them back for removal.
    Event<>::Handle light_{}, dark_{}, help_{};
};

}  // namespace Pellagon

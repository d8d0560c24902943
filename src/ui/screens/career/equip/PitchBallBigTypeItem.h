#pragma once

#include <functional>

#include "foundation/config/enums/ConfPitchBallEnum.h"
#include "platform/Scene.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Pellagon {

// A pitch-type tab: its code, a selection mark, and a tap that hands its pitch type to the screen.
class PitchBallBigTypeItem : public Platform::Component {
public:
    using ClickHandler = std::function<void(ConfPitchBallEnum)>;

    Platform::GameObject* selectedImage = nullptr;
    Platform::UI::Text* nameText = nullptr;
    Platform::UI::Text* nameText2 = nullptr;  // optional second label
    int skillType = 1;  // a ConfPitchBallEnum value, set in the template
    Platform::UI::Button* clickBtn = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    ConfPitchBallEnum SkillType() const { return static_cast<ConfPitchBallEnum>(skillType); }
    void SetSelected(bool selected);
    // Replaces whatever the tab's button did before.
    void SetClickHandler(ClickHandler handler);

    void OnEnable() override;
};

}  // namespace Pellagon

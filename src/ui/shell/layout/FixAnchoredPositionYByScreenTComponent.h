#pragma once

#include "platform/ui/RectTransform.h"

namespace Pellagon {

// Moves its target's anchored y between a value for 16:9 screens and one for 21:9 screens, when
// activated (unless fixOnEnable is cleared) or asked.
class FixAnchoredPositionYByScreenTComponent : public Platform::Component {
public:
    static void DeclareFields(Platform::FieldList& fields);

    Platform::UI::RectTransform* target = nullptr;  // its own rectangle when not set
    float y219 = 190;
    float y169 = 180;
    bool fixOnEnable = true;
    float fixY = 0;  // the last value computed

    float GetFixY();
    float FixScreen();
    void OnEnable() override;
};

}  // namespace Pellagon

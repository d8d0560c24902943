#pragma once

#include "platform/ui/RectTransform.h"

namespace Pellagon {

// Sets its target's height between a value for 16:9 screens and one for 21:9 screens, on every
// activation.
class FixHeightByScreenTComponent : public Platform::Component {
public:
    static void DeclareFields(Platform::FieldList& fields);

    Platform::UI::RectTransform* target = nullptr;  // its own rectangle when not set
    float height219 = 190;
    float height169 = 180;

    void FixScreen();
    void OnEnable() override { FixScreen(); }
};

}  // namespace Pellagon

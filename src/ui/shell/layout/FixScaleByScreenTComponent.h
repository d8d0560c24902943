#pragma once

#include "platform/ui/RectTransform.h"

namespace Pellagon {

// Scales its target uniformly between a value for 16:9 screens and one for 21:9 screens, on
// every activation.
class FixScaleByScreenTComponent : public Platform::Component {
public:
    static void DeclareFields(Platform::FieldList& fields);

    Platform::UI::RectTransform* target = nullptr;  // its own rectangle when not set
    float scale219 = 1;
    float scale169 = 1;
    float scaleY = 0;  // the last value computed

    float FixScreen();
    void OnEnable() override { FixScreen(); }
};

}  // namespace Pellagon

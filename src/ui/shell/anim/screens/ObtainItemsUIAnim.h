#pragma once

#include "platform/FieldList.h"
#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"

namespace Pellagon {

// The reward window's entrance: the panel fades in, the title slides in, and the reward rows fade
// in one after another from 0.5 s, 0.1 s apart by their child index.
class ObtainItemsUIAnim : public Platform::Component {
public:
    static void DeclareFields(Platform::FieldList& fields);

    float showTime = 0.2f;
    Platform::UI::RectTransform* panel = nullptr;  // carries an image
    Platform::UI::RectTransform* title = nullptr;
    Platform::UI::RectTransform* itemsParent = nullptr;

    void ShowAnim();

private:
    Platform::Sequence sequence;
};

}  // namespace Pellagon

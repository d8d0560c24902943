#pragma once

#include "platform/FieldList.h"
#include "platform/Scene.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/RectTransform.h"

namespace Pellagon {

// The hub's news ticker: a message wider than the strip scrolls through it again and again; a
// narrower one stands still.
class MainUIAnim : public Platform::Component {
public:
    static constexpr float MESSAGE_MIN_WIDTH = 490;
    static void DeclareFields(Platform::FieldList& fields);

    Platform::UI::RectTransform* message = nullptr;  // carries a text label

    void PlayGlobalMessageAnim();

private:
    Platform::Tweener messageTween;
};

}  // namespace Pellagon

#pragma once

#include "platform/FieldList.h"
#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"

namespace Pellagon {

// A rise from startY to endY that fades in over its first half and out over its second.
class UpShowAnim : public Platform::Component {
public:
    static void DeclareFields(Platform::FieldList& fields);

    bool playOnEnable = true;
    float delayTime = 0;
    float duration = 0.5f;
    float startY = 0;
    float endY = 1;

    Platform::UI::RectTransform& Rect() { return Platform::UI::RectOf(Object()); }
    void Play();
    void OnEnable() override {
        if (playOnEnable)
            Play();
    }

private:
    Platform::Sequence sequence;
};

}  // namespace Pellagon

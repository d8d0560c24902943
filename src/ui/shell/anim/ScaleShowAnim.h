#pragma once

#include "platform/FieldList.h"
#include "platform/Scene.h"
#include "platform/tween/Sequence.h"

namespace Pellagon {

// A pop-in from scale 0 after delayTime, over 1.2 s, out-back; from 0 again at every start.
class ScaleShowAnim : public Platform::Component {
public:
    static void DeclareFields(Platform::FieldList& fields);

    bool playOnEnable = true;
    float delayTime = 0;

    void Play();
    void OnEnable() override {
        if (playOnEnable)
            Play();
    }

private:
    Platform::Sequence sequence;
};

}  // namespace Pellagon

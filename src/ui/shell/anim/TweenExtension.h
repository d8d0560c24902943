#pragma once

#include "platform/Scene.h"
#include "ui/shell/anim/DestroyTweenTrigger.h"

namespace Pellagon {

class TweenExtension {
public:
    // The tween dies with the object's deactivation or destruction; returns the tween.
    template <class T>
    static T AddTo(T disposable, Platform::GameObject& targetObJ) {
        auto* trigger = targetObJ.GetComponent<DestroyTweenTrigger>();
        if (trigger == nullptr)
            trigger = &targetObJ.AddComponent<DestroyTweenTrigger>();
        trigger->AllTweenList.push_back(disposable);
        return disposable;
    }
};

}  // namespace Pellagon

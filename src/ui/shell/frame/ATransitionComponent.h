#pragma once

#include "platform/Scene.h"
#include "platform/ui/RectTransform.h"

#include <functional>

namespace UIFramework {

// Animates a screen in or out, then calls back once.
class ATransitionComponent : public Pellagon::Platform::Component {
public:
    virtual void Animate(Pellagon::Platform::UI::RectTransform& target, std::function<void()> callWhenFinished) = 0;
};

}  // namespace UIFramework

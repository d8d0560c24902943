#pragma once

#include "platform/Scene.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace Pellagon {

// Ties tweens to an object: they are killed (not completed) when it is deactivated or destroyed,
// and not restarted when it comes back.
class DestroyTweenTrigger : public Platform::Component {
public:
    std::vector<Platform::Tween> AllTweenList;

    void ClearAllTween();
    void OnDisable() override { ClearAllTween(); }
    void OnDestroy() override { ClearAllTween(); }
};

}  // namespace Pellagon

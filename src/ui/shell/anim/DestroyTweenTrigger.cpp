/*
 * Both teardown hooks run ClearAllTween, which empties the list, so the second finds nothing to
 * kill.
 */
#include "ui/shell/anim/DestroyTweenTrigger.h"

namespace Pellagon {

void DestroyTweenTrigger::ClearAllTween() {
    for (const Platform::Tween& tween : AllTweenList)
        if (tween.IsActive())
            tween.Kill(false);
    AllTweenList.clear();
}

}  // namespace Pellagon

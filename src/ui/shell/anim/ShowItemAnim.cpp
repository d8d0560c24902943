/*
 * Reveals a list of elements one by one. PlayAmin makes the active ones transparent and locks
 * their input, then hands over to a routine that unlocks, raises and fades in each entry in list
 * order. Disabling the component stops that routine, and entries it has not reached stay hidden.
 */
#include "ui/shell/anim/ShowItemAnim.h"

#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/shell/anim/AnimationExtensions.h"
#include "ui/shell/layout/Extensions.h"

namespace Pellagon {

void ShowItemAnim::DeclareFields(Platform::FieldList& fields) { fields.Add("showItemList", &ShowItemAnim::showItemList); }

void ShowItemAnim::PlayAmin() {
    // Returns before anything is hidden, because no reveal would follow.
    if (!Object().ActiveInHierarchy())
        return;
    for (auto* item : showItemList)
        if (item != nullptr && item->Object().ActiveSelf()) {
            Extensions::SetAlpha(item->Object(), 0);
            AnimationExtensions::CanvasGroupOf(item->Object()).interactable = false;
        }
    StartRoutine(DoShow());
}

Platform::Routine ShowItemAnim::DoShow() {
    // This pass also covers inactive entries, which PlayAmin leaves out; the loop below fades
    // those in too.
    for (auto* item : showItemList)
        if (item != nullptr)
            Extensions::SetAlpha(item->Object(), 0);
    co_await Platform::WaitSeconds{0.05};
    for (auto* item : showItemList) {
        if (item == nullptr)
            continue;
        AnimationExtensions::CanvasGroupOf(item->Object()).interactable = true;
        // From() makes the computed value the start: an item resting at y 200 begins at 150 and
        // ends at 200.
        Platform::TweenShortcuts::LocalMoveY(*item, item->LocalPosition().y - 50, 0.2f).From();
        AnimationExtensions::DOFade(item->Object(), 1, 0.2f);
        // Half the length of the tweens, so the next item starts while this one is midway.
        co_await Platform::WaitSeconds{0.1};
    }
}

}  // namespace Pellagon

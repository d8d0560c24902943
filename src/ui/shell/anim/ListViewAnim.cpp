/*
 * Moves a list by its normalised position, either in one jump or through a tween whose two lambdas
 * read and write that position.
 */
#include "ui/shell/anim/ListViewAnim.h"

#include "foundation/util/Utility.h"
#include "platform/tween/TweenEngine.h"

namespace Pellagon {

void ListViewAnim::MoveToStart(Platform::UI::ListView& listView) {
    // Stopped first, so that leftover scrolling does not carry the list off its new position.
    listView.StopMovement();
    listView.SetNormalizedPosition(1.0f);
}

void ListViewAnim::MoveToEnd(Platform::UI::ListView& listView) {
    listView.StopMovement();
    listView.SetNormalizedPosition(0.0f);
}

Platform::Tweener ListViewAnim::DOScroll(Platform::UI::ListView& listView, float endNormalizedPosition, float duration) {
    // An end position of 1.3 is tweened to 1.
    return Platform::TweenEngine::Current()
        .To<float>([&listView] { return listView.GetNormalizedPosition(); },
                   [&listView](float position) { listView.SetNormalizedPosition(position); },
                   Utility::KeepInRange(endNormalizedPosition, 0.0f, 1.0f), duration)
        .SetTarget(listView);
}

}  // namespace Pellagon

/*
 * Plays a reward window's entrance in two independent parts. Panel and title run as free tweens,
 * which a replay kills by their target, while the row fades belong to the member sequence and are
 * killed with it. Panel, title and row parent are each optional.
 */
#include "ui/shell/anim/screens/ObtainItemsUIAnim.h"

#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "ui/shell/anim/AnimationExtensions.h"
#include "ui/shell/layout/Extensions.h"

namespace Pellagon {

using Platform::TweenEngine;
using Platform::TweenShortcuts;

void ObtainItemsUIAnim::DeclareFields(Platform::FieldList& fields) {
    fields.Add("showTime", &ObtainItemsUIAnim::showTime)
        .Add("panel", &ObtainItemsUIAnim::panel)
        .Add("title", &ObtainItemsUIAnim::title)
        .Add("itemsParent", &ObtainItemsUIAnim::itemsParent);
}

void ObtainItemsUIAnim::ShowAnim() {
    if (auto* image = panel ? panel->Object().GetComponent<Platform::UI::Image>() : nullptr) {
        TweenEngine::Current().Kill(*image);
        Extensions::SetAlpha(*image, 0);
        // The panel takes half of showTime, so it is opaque when the title is midway.
        TweenShortcuts::Fade(*image, 1, showTime * 0.5f);
    }
    if (title != nullptr) {
        TweenEngine::Current().Kill(*title);
        title->SetAnchoredPosition({600, title->AnchoredPosition().y});
        TweenShortcuts::AnchorPosX(*title, -148, showTime);
    }
    sequence.Kill();
    // Created before the check for the parent, so without rows the member holds an empty sequence
    // instead of the killed one.
    sequence = TweenEngine::Current().NewSequence();
    if (itemsParent == nullptr)
        return;
    Platform::GameObject& parent = itemsParent->Object();
    for (int i = parent.ChildCount() - 1; i >= 0; --i) {
        Platform::GameObject& child = parent.Child(i);
        if (!child.ActiveSelf())
            continue;
        // Ends a fade still running on the row, which would otherwise overwrite the alpha set
        // next.
        AnimationExtensions::DOKill(child);
        Extensions::SetAlpha(child, 0);
        // The start depends on the child index, not on the order of this loop, which runs
        // backwards. Of children 0, 1 and 2 with 1 inactive, the others start at 0.5 and 0.7 s;
        // the gap is not closed.
        sequence.Insert(0.5f + 0.1f * static_cast<float>(i), AnimationExtensions::DOFade(child, 1, showTime));
    }
}

}  // namespace Pellagon

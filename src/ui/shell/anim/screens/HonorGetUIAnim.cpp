/*
 * Builds a pop-up entrance of about one second as a single sequence. Each element that is set gets
 * its start pose at once and its tweens at an absolute time, 0 or 0.5 s, so a missing element is
 * skipped without shifting the others. Killing showSeq at the next call stops all of these tweens
 * together.
 */
#include "ui/shell/anim/screens/HonorGetUIAnim.h"

#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/shell/anim/AnimationExtensions.h"
#include "ui/shell/layout/Extensions.h"

namespace Pellagon {

using Platform::TweenShortcuts;
using Platform::UI::RectTransform;

void HonorGetUIAnim::DeclareFields(Platform::FieldList& fields) {
    fields.Add("lightBg", &HonorGetUIAnim::lightBg)
        .Add("bg", &HonorGetUIAnim::bg)
        .Add("trophyBg", &HonorGetUIAnim::trophyBg)
        .Add("title", &HonorGetUIAnim::title)
        .Add("trophyIcon", &HonorGetUIAnim::trophyIcon)
        .Add("lightLineBg", &HonorGetUIAnim::lightLineBg)
        .Add("nameBgImage", &HonorGetUIAnim::nameBgImage);
}

void HonorGetUIAnim::PlayShowAnim() {
    showSeq.Kill();
    showSeq = Platform::TweenEngine::Current().NewSequence();
    // Flattens an element to zero height and opens it vertically from the given time. It inserts
    // into showSeq, so the new sequence must exist before the first use.
    auto unfold = [this](RectTransform* rect, float at) {
        if (rect == nullptr)
            return;
        rect->SetLocalScale({1, 0, 1});
        showSeq.Insert(at, TweenShortcuts::ScaleY(*rect, 1, 0.5f));
    };
    unfold(lightBg, 0);
    unfold(bg, 0);
    if (trophyBg != nullptr) {
        // The turn from 60 degrees to 0 and the growth from half to full size share the same 0.5
        // s.
        trophyBg->SetRotationZ(60);
        trophyBg->SetLocalScale({0.5f, 0.5f, 1});
        showSeq.Insert(0, TweenShortcuts::Rotate(*trophyBg, 0, 0.5f)).Insert(0, TweenShortcuts::Scale(*trophyBg, {1, 1, 1}, 0.5f));
    }
    if (title != nullptr) {
        // Only x is moved, from 720 to 6; y keeps its current value.
        title->SetAnchoredPosition({720, title->AnchoredPosition().y});
        showSeq.Insert(0, TweenShortcuts::AnchorPosX(*title, 6, 0.5f));
    }
    if (trophyIcon != nullptr) {
        trophyIcon->SetLocalScale({3, 3, 1});
        // InQuint holds back and then rushes: halfway through, only about 3% of the way is done,
        // so the icon is still near 2.94 times its size and drops into place at the end.
        showSeq.Insert(0, TweenShortcuts::Scale(*trophyIcon, {1, 1, 1}, 0.5f).SetEase(Platform::Ease::InQuint));
        // The scale works without an image. With one, the icon starts faintly visible at 0.3
        // rather than fully hidden.
        if (auto* icon = trophyIcon->Object().GetComponent<Platform::UI::Image>()) {
            Extensions::SetAlpha(*icon, 0.3f);
            showSeq.Insert(0, TweenShortcuts::Fade(*icon, 1, 0.5f));
        }
    }
    if (nameBgImage != nullptr) {
        // Hidden now although its fade starts at 0.5 s, or it would be in view during the first
        // half.
        Extensions::SetAlpha(nameBgImage->Object(), 0);
        showSeq.Insert(0.5f, AnimationExtensions::DOFade(nameBgImage->Object(), 1, 0.5f));
    }
    unfold(lightLineBg, 0.5f);
}

}  // namespace Pellagon

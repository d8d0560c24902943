/*
 * Plays the entrance of a single block. Each call kills the previous sequence, puts the block into
 * its start pose and tweens it to fixed targets, so an interrupted entrance can be replayed
 * without drifting.
 */
#include "ui/shell/anim/screens/DataUIAnim.h"

#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/shell/anim/AnimationExtensions.h"
#include "ui/shell/layout/Extensions.h"

namespace Pellagon {

void DataUIAnim::DeclareFields(Platform::FieldList& fields) {
    fields.Add("myMatchs", &DataUIAnim::myMatchs).Add("prestigePosY", &DataUIAnim::prestigePosY);
}

void DataUIAnim::PlayShowAnim() {
    showSeq.Kill();
    showSeq = Platform::TweenEngine::Current().NewSequence();
    if (myMatchs == nullptr)
        return;
    Extensions::SetAlpha(*myMatchs, 0);
    // Measured from the target, not from where the block stands: a prestigePosY of -421.4 gives a
    // start at -521.4.
    myMatchs->SetAnchoredPosition({myMatchs->AnchoredPosition().x, prestigePosY - 100});
    // Both begin together, but the fade is done at 0.3 s, so the block is opaque while it
    // overshoots and settles.
    showSeq.Insert(0, Platform::TweenShortcuts::AnchorPosY(*myMatchs, prestigePosY, 0.5f).SetEase(Platform::Ease::OutBack))
        .Insert(0, AnimationExtensions::DOFade(*myMatchs, 1, 0.3f));
}

}  // namespace Pellagon

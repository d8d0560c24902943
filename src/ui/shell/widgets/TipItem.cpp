/*
 * Takes a toast from Waiting through Hiding to Disable with two tween sequences. waitSeq pops the
 * visual in and lifts it, then starts hideSeq, which fades it and runs the end callback;
 * CheckQuickHide jumps to that second part early.
 */
#include "ui/shell/widgets/TipItem.h"

#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/CanvasGroup.h"

namespace Pellagon {

using Platform::TweenShortcuts;

void TipItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("tipItem", &TipItem::tipItem)
        .Add("tipText", &TipItem::tipText)
        .Add("showTime", &TipItem::showTime)
        .Add("stayTime", &TipItem::stayTime)
        .Add("fadeoutTime", &TipItem::fadeoutTime);
}

void TipItem::PlayAnim(std::function<void(TipItem&)> endCallBack) {
    PlayEndCallBack = std::move(endCallBack);
    // A reused row may still be animating; its old sequences must stop first, or they would go on
    // changing the values reset below.
    waitSeq.Kill();
    hideSeq.Kill();
    tipItem->SetLocalScale({0.7f, 0.7f, 0.7f});
    tipItem->SetLocalPosition({0, 0, 0});
    Group().alpha = 1;
    animState = AnimState::Waiting;
    // Registered under the row, so that a pool taking it back, or its end, stops them.
    waitSeq = Platform::TweenEngine::Current().NewSequence();
    waitSeq.SetTarget(Platform::UI::RectOf(Object()));
    waitSeq.Append(TweenShortcuts::Scale(*tipItem, 1, showTime).SetEase(Platform::Ease::OutBack))
        .Append(TweenShortcuts::LocalMoveY(*tipItem, 20, stayTime).SetEase(Platform::Ease::Linear))
        .AppendCallback([this] {
            if (animState == AnimState::Waiting)
                PlayHideAnim();
        });
}

void TipItem::PlayHideAnim() {
    animState = AnimState::Hiding;
    auto& group = Group();
    hideSeq = Platform::TweenEngine::Current().NewSequence();
    hideSeq.SetTarget(Platform::UI::RectOf(Object()));
    // Both tweens start at 0, so the lift to 130 and the fade run together and the callback
    // follows after fadeoutTime.
    hideSeq.Insert(0, TweenShortcuts::LocalMoveY(*tipItem, 130, fadeoutTime))
        .Insert(0, TweenShortcuts::Fade(group, 0, fadeoutTime))
        .AppendCallback([this] {
            // State and handles are reset first, so the end callback finds the row idle.
            animState = AnimState::Disable;
            waitSeq.Kill();
            waitSeq = {};
            hideSeq = {};
            if (PlayEndCallBack)
                PlayEndCallBack(*this);
        });
}

Platform::UI::CanvasGroup& TipItem::Group() {
    if (auto* group = tipItem->Object().GetComponent<Platform::UI::CanvasGroup>())
        return *group;
    return tipItem->Object().AddComponent<Platform::UI::CanvasGroup>();
}

void TipItem::CheckQuickHide() {
    // A tip already Hiding is left to finish, so its fade is not restarted.
    if (animState != AnimState::Waiting)
        return;
    waitSeq.Kill();
    PlayHideAnim();
}

}  // namespace Pellagon

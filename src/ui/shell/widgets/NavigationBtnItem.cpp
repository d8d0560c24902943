/*
 * Switches a button between its selected and normal state, at once or by tween. SetSelect sets the
 * flag, the clickability and the two state objects immediately; only the highlight image is
 * animated. Each direction has its own sequence, built on first use and then restarted. The
 * position and width of the button itself are set separately and don't depend on the selection.
 */
#include "ui/shell/widgets/NavigationBtnItem.h"

#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"

namespace Pellagon {
namespace {

using Platform::UI::Vec2;

Vec2 Lerp(Vec2 from, Vec2 to, float t) { return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}; }

// A 0-to-1 progress handed to apply; it starts from 0 each time its sequence restarts.
Platform::Tweener Progress(const Platform::TweenTarget& target, float seconds, std::function<void(float)> apply) {
    return Platform::TweenEngine::Current()
        .To([] { return 0.0f; }, std::move(apply), 1.0f, seconds)
        .SetTarget(target);
}

}  // namespace

void NavigationBtnItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("selectObj", &NavigationBtnItem::selectObj)
        .Add("unSelectObj", &NavigationBtnItem::unSelectObj)
        .Add("selImg", &NavigationBtnItem::selImg)
        .Add("selBtn", &NavigationBtnItem::selBtn);
}

void NavigationBtnItem::SetSelect(bool isSelect, bool needAnim) {
    _isSelect = isSelect;
    selBtn->interactable = !isSelect;
    selectObj->SetActive(isSelect);
    unSelectObj->SetActive(!isSelect);
    if (!needAnim) {
        // A sequence still running would overwrite the values set below. Killing both also makes
        // the next animated change build its sequence anew.
        selSeq.Kill();
        unselSeq.Kill();
        selImg->Object().SetActive(isSelect);
        SetHighlight(isSelect ? 1.0f : 0.0f, isSelect ? kSelectedSize : kNormalSize);
        return;
    }
    if (isSelect)
        AnimateSelect();
    else
        AnimateDeselect();
}

void NavigationBtnItem::SetHighlight(float alpha, Vec2 size) {
    Platform::Color color = selImg->GetColor();
    color.a = alpha;
    selImg->SetColor(color);
    Platform::UI::RectOf(selImg->Object()).SetSize(size);
}

void NavigationBtnItem::AnimateSelect() {
    selImg->Object().SetActive(true);
    // Active but not playing means an earlier run has finished, so it is replayed. One that is
    // still playing is left to run to its end.
    if (selSeq.IsActive()) {
        if (!selSeq.IsPlaying())
            selSeq.Restart();
        return;
    }
    auto& rect = Platform::UI::RectOf(selImg->Object());
    selSeq = Platform::TweenEngine::Current().NewSequence();
    // Without this the sequence would be killed on completion and there would be nothing to
    // restart.
    selSeq.SetAutoKill(false).SetTarget(rect);
    // Alpha and size share one progress: at t = 0.5 the alpha is 0.5 and the width 152 + 48 * 0.5
    // = 176.
    selSeq.Insert(0, Progress(rect, kMoveSeconds, [this](float t) { SetHighlight(t, Lerp(kNormalSize, kSelectedSize, t)); }));
}

void NavigationBtnItem::AnimateDeselect() {
    if (unselSeq.IsActive()) {
        if (unselSeq.IsPlaying())
            selImg->Object().SetActive(false);
        else
            unselSeq.Restart();
        return;
    }
    auto& rect = Platform::UI::RectOf(selImg->Object());
    unselSeq = Platform::TweenEngine::Current().NewSequence();
    unselSeq.SetAutoKill(false).SetTarget(rect);
    // Both parts start at 0, but the fade takes 0.1 s and the shrinking 0.3 s, so the image is
    // already transparent for the last 0.2 s.
    unselSeq.Insert(0, Progress(rect, 0.1f, [this](float t) {
        Platform::Color color = selImg->GetColor();
        color.a = 1 - t;
        selImg->SetColor(color);
    }));
    unselSeq.Insert(0, Progress(rect, kMoveSeconds, [this, &rect](float t) {
        rect.SetSize(Lerp(kSelectedSize, kNormalSize, t));
    }));
    unselSeq.OnComplete([this] {
        // If the button has been selected again meanwhile, the select sequence is playing and
        // needs the image, so it isn't hidden.
        if (selSeq.IsActive() && !selSeq.IsPlaying())
            selImg->Object().SetActive(false);
    });
}

void NavigationBtnItem::SetBtnXPos(float x, bool needAnim) {
    auto& rect = Platform::UI::RectOf(Object());
    if (needAnim)
        Platform::TweenShortcuts::AnchorPosX(rect, x, kMoveSeconds);
    else
        rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

void NavigationBtnItem::SetBtnWidth(float width, bool needAnim) {
    auto& rect = Platform::UI::RectOf(Object());
    // The height is read when the call is made and serves as the tween's target height.
    if (needAnim)
        Platform::TweenShortcuts::Size(rect, {width, rect.Size().y}, kMoveSeconds);
    else
        rect.SetSize({width, rect.Size().y});
}

}  // namespace Pellagon

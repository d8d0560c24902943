/*
 * Drives a button's scale from a routine that writes one step per frame. Press and release each
 * stop the running routine before starting their own, so the two never write the scale in turn.
 */
#include "ui/shell/anim/UIBtnScaleEffect.h"

#include "platform/Engine.h"

#include <algorithm>

namespace Pellagon {

void UIBtnScaleEffect::DeclareFields(Platform::FieldList& fields) {
    fields.Add("_downScale", &UIBtnScaleEffect::_downScale)
        .Add("_downDuration", &UIBtnScaleEffect::_downDuration)
        .Add("_upDuration", &UIBtnScaleEffect::_upDuration);
}

Platform::UI::RectTransform& UIBtnScaleEffect::Rect() {
    if (rect_ == nullptr)
        rect_ = &Platform::UI::RectOf(Object());
    return *rect_;
}

void UIBtnScaleEffect::OnPointerDown(Platform::UI::PointerEventData& /*data*/) {
    StopAllRoutines();
    StartRoutine(ScaleRoutine(1, _downScale, _downDuration));
}

void UIBtnScaleEffect::OnPointerUp(Platform::UI::PointerEventData& /*data*/) {
    StopAllRoutines();
    // Growth starts from the scale reached so far, so a short tap causes no jump: released at
    // 0.95, the button goes from 0.95 to 1, still over the whole _upDuration.
    StartRoutine(ScaleRoutine(Rect().LocalScale().x, 1, _upDuration));
}

void UIBtnScaleEffect::OnDisable() { Rect().SetLocalScale({1, 1, 1}); }

Platform::Routine UIBtnScaleEffect::ScaleRoutine(float begin, float end, float duration) {
    for (float timer = 0; timer < duration; timer += Platform::Engine::kFixedDeltaTime) {
        // Linear blend: a press from 1 to 0.85 over 0.2 s stands at 0.925 when timer is 0.1.
        float scale = begin + (end - begin) * std::clamp(timer / duration, 0.0f, 1.0f);
        Rect().SetLocalScale({scale, scale, scale});
        co_await Platform::NextFrame{};
    }
    // The loop ends without a step at the full duration, so the exact end value is set here. A
    // duration of 0 skips the loop and lands here at once.
    Rect().SetLocalScale({end, end, end});
}

}  // namespace Pellagon

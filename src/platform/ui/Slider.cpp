/*
 * Keeps a value within its range and places the fill and the handle by it. A press or a drag is
 * turned into a share 0..1 of the slider's length, then into a value, and ends in Set like a
 * change by code. Set moves the visuals before it raises the event, so handlers see a slider that
 * is already up to date.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/UISystem.h"

#include <algorithm>
#include <cmath>

namespace Pellagon::Platform::UI {

void Slider::DeclareFields(FieldList& fields) {
    Selectable::DeclareFields(fields);
    fields.Add("fillRect", &Slider::fillRect)
        .Add("handleRect", &Slider::handleRect)
        .Add("direction", &Slider::direction)
        .Add("minValue", &Slider::minValue)
        .Add("maxValue", &Slider::maxValue)
        .Add("wholeNumbers", &Slider::wholeNumbers)
        .Add("value", &Slider::value_);
}

float Slider::NormalizedValue() const {
    // An empty range counts as 0 rather than dividing by zero. A range may run downwards: from 10
    // to 0, the value 7.5 gives -2.5 / -10 = 0.25.
    return maxValue == minValue ? 0 : std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(minValue + (maxValue - minValue) * normalized); }

void Slider::Set(float value, bool notify) {
    // std::clamp needs its bounds in order, which minValue and maxValue are not when the range
    // runs downwards.
    value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers)
        value = std::nearbyint(value);
    // Also ends the recursion when a handler sets the same value again.
    if (value == value_)
        return;
    value_ = value;
    UpdateVisuals();
    if (notify)
        onValueChanged.Raise(value_);
}

void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    int axis = Axis();
    if (fillRect != nullptr) {
        Vec2 min = fillRect->AnchorMin(), max = fillRect->AnchorMax();
        // Only the anchors along the axis change. At 0.3 the fill spans 0..0.3, or 0.7..1 when
        // reversed.
        min[axis] = Reversed() ? 1 - n : 0;
        max[axis] = Reversed() ? 1 : n;
        fillRect->SetAnchors(min, max);
    }
    if (handleRect != nullptr) {
        Vec2 min = handleRect->AnchorMin(), max = handleRect->AnchorMax();
        min[axis] = max[axis] = Reversed() ? 1 - n : n;
        handleRect->SetAnchors(min, max);
    }
}

void Slider::FollowPointer(const PointerEventData& data) {
    if (!IsInteractable() || !UISystem::HasCurrent())
        return;
    // The anchors are shares of the parent's rectangle, so the pointer is measured against that
    // same parent; without a handle or a fill in a parent, against the slider itself.
    RectTransform& area = handleRect != nullptr && handleRect->ParentRect() != nullptr ? *handleRect->ParentRect()
                          : fillRect != nullptr && fillRect->ParentRect() != nullptr   ? *fillRect->ParentRect()
                                                                                         : RectOf(Object());
    Vec2 local = area.WorldToLocalPoint(UISystem::Current().Camera().ScreenToWorldPoint(data.position));
    UI::Rect r = area.LocalRect();
    int axis = Axis();
    float span = axis == 0 ? r.width : r.height;
    if (span <= 0)
        return;
    float n = std::clamp((local[axis] - r.Min()[axis]) / span, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    // The base records the press first.
    Selectable::OnPointerDown(data);
    FollowPointer(data);
}

void Slider::OnDrag(PointerEventData& data) { FollowPointer(data); }

}  // namespace Pellagon::Platform::UI

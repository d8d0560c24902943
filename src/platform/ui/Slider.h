/*
 * Adds a value with a range and a direction to Selectable. Both setters go through Set and differ
 * only in whether onValueChanged is raised. The range, the direction and the rectangles are plain
 * fields: assigning them moves nothing until the value next changes or Awake runs.
 */
#pragma once

#include "platform/ui/Selectable.h"

namespace Pellagon::Platform::UI {

// A value between a minimum and a maximum that a press or a drag along the slider sets; the fill
// and the handle follow it.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    static void DeclareFields(FieldList& fields);

    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    // Set may not have run by now, so the fill and the handle are placed here from value_ as it
    // stands.
    void Awake() override { Selectable::Awake(); UpdateVisuals(); }
    void OnPointerDown(PointerEventData& data) override;
    // The press has already set the value, so a drag should follow it without a threshold first.
    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }
    void OnDrag(PointerEventData& data) override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void FollowPointer(const PointerEventData& data);
    // The index into a Vec2: 0 is x, 1 is y.
    int Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    // True where the value grows towards the smaller coordinate; its share n then sits at 1 - n.
    bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

    float value_ = 0;
};

constexpr auto EnumNames(Slider::Direction) {
    using enum Slider::Direction;
    return std::array{std::pair{LeftToRight, "LeftToRight"}, std::pair{RightToLeft, "RightToLeft"},
                      std::pair{BottomToTop, "BottomToTop"}, std::pair{TopToBottom, "TopToBottom"}};
}

}  // namespace Pellagon::Platform::UI

#pragma once

#include "platform/Event.h"
#include "platform/tween/TweenTargets.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"

namespace Pellagon::Platform::UI {

// A view that a drag moves its content in, clipped to its viewport. Past the content's ends it
// stretches back (elastic) or stops (clamped); released, it glides on and slows down (inertia).
// Normalised positions run 0..1: horizontal from the left, vertical from the bottom; they take
// tweens.
class ScrollRect : public Component,
                   public ITweenScroll,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    static void DeclareFields(FieldList& fields);

    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // its own rectangle when not set
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    Event<Vec2> onValueChanged;

    Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool Dragging() const { return dragging_; }
    Vec2 NormalizedPosition() const override { return {NormalizedOnAxis(0), NormalizedOnAxis(1)}; }
    void SetNormalizedPosition(Vec2 position) override;
    TweenTarget AsTweenTarget() const override { return *this; }
    float HorizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
    float VerticalNormalizedPosition() const { return NormalizedOnAxis(1); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(1, value); }

    void Awake() override;
    void Update() override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    RectTransform& View() const;
    // Moves the content and tells onValueChanged.
    void MoveContent(Vec2 position);

private:
    // The content's and the view's rectangles in the viewport's space; content smaller than the
    // view counts as the view's size, placed by its pivot.
    UI::Rect ContentBounds() const;
    // What moving the content by delta leaves it past its bounds, per axis.
    Vec2 Offset(Vec2 delta) const;
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(int axis, float value);
    Vec2 PointerInView(const PointerEventData& data) const;

    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 lastPosition_;
    Vec2 elasticVelocity_;
};

constexpr auto EnumNames(ScrollRect::MovementType) {
    using enum ScrollRect::MovementType;
    return std::array{std::pair{Unrestricted, "Unrestricted"}, std::pair{Elastic, "Elastic"},
                      std::pair{Clamped, "Clamped"}};
}

}  // namespace Pellagon::Platform::UI

/*
 * Scrolls a content rectangle inside a view by drag, wheel, inertia and elastic return. Each
 * source works out a wanted anchored position and hands it to MoveContent, which holds locked axes
 * still and raises onValueChanged on a real move. Offset tells how far such a position would leave
 * the view uncovered, and the movement type decides whether that is ignored, removed or softened.
 * While a drag lasts, Update measures the content's speed in velocity_; after it ends, Update
 * spends that speed as a glide or a spring back.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/ui/RectMask.h"
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <cmath>

namespace Pellagon::Platform::UI {
namespace {

// Turns a pull past the edge into a smaller visible one that nears viewSize but doesn't reach it.
// A pull of 100 in a view of 500 gives (1 - 1 / 1.11) * 500, about 49.5, and the sign follows the
// pull.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0)
        return 0;
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// Moves current toward target like a critically damped spring.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps an elasticity of 0 from dividing by zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    return target + (change + temp) * exp;
}

}  // namespace

void ScrollRect::DeclareFields(FieldList& fields) {
    fields.Add("content", &ScrollRect::content)
        .Add("viewport", &ScrollRect::viewport)
        .Add("horizontal", &ScrollRect::horizontal)
        .Add("vertical", &ScrollRect::vertical)
        .Add("movementType", &ScrollRect::movementType)
        .Add("elasticity", &ScrollRect::elasticity)
        .Add("inertia", &ScrollRect::inertia)
        .Add("decelerationRate", &ScrollRect::decelerationRate)
        .Add("scrollSensitivity", &ScrollRect::scrollSensitivity);
}

void ScrollRect::Awake() {
    // The view clips what it scrolls.
    GameObject& view = View().Object();
    // A mask already placed on the view is kept, so a second one isn't added.
    if (view.GetComponent<RectMask>() == nullptr)
        view.AddComponent<RectMask>();
}

RectTransform& ScrollRect::View() const { return viewport != nullptr ? *viewport : RectOf(Object()); }

UI::Rect ScrollRect::ContentBounds() const {
    if (content == nullptr)
        return {};
    RectTransform& view = View();
    // Going through the world corners takes the content's scale and rotation into account; the
    // result is their bounding box in the view's space.
    auto corners = content->WorldCorners();
    Vec2 lo = view.WorldToLocalPoint({corners[0].x, corners[0].y}), hi = lo;
    for (const Vec3& c : corners) {
        Vec2 p = view.WorldToLocalPoint({c.x, c.y});
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    UI::Rect bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    UI::Rect viewRect = view.LocalRect();
    for (int axis = 0; axis < 2; ++axis) {
        float size = axis == 0 ? bounds.width : bounds.height;
        float viewSize = axis == 0 ? viewRect.width : viewRect.height;
        // Content smaller than the view is treated as if it filled it, grown away from its pivot.
        // Content 100 wide in a view of 300 with pivot 0 grows by 200 to the right and so rests at
        // the left edge; with pivot 1 it rests at the right.
        float excess = viewSize - size;
        if (excess <= 0)
            continue;
        float pivot = content->Pivot()[axis];
        if (axis == 0) {
            bounds.x -= excess * pivot;
            bounds.width = viewSize;
        } else {
            bounds.y -= excess * pivot;
            bounds.height = viewSize;
        }
    }
    return bounds;
}

// Gives the correction that would bring the content back over the view if it were first moved by
// delta; zero on an axis that is covered or doesn't scroll.
Vec2 ScrollRect::Offset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted || content == nullptr)
        return offset;
    UI::Rect bounds = ContentBounds(), view = View().LocalRect();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical))
            continue;
        float min = bounds.Min()[axis] + delta[axis];
        float max = (axis == 0 ? bounds.XMax() : bounds.YMax()) + delta[axis];
        float viewMin = view.Min()[axis], viewMax = axis == 0 ? view.XMax() : view.YMax();
        // With the view at 0 to 300 and content at 0 to 1000, a delta of 40 leaves a gap of 40 at
        // the low side and gives -40. One branch is enough because ContentBounds is at least as
        // large as the view, so both sides can't be uncovered together.
        if (min > viewMin)
            offset[axis] = viewMin - min;
        else if (max < viewMax)
            offset[axis] = viewMax - max;
    }
    return offset;
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    UI::Rect bounds = ContentBounds(), view = View().LocalRect();
    float contentSize = axis == 0 ? bounds.width : bounds.height;
    float viewSize = axis == 0 ? view.width : view.height;
    // With equal sizes there is no range to divide by, so the answer is one end or the other, by
    // the side the content lies on.
    if (contentSize <= viewSize) {
        float viewMin = view.Min()[axis];
        return bounds.Min()[axis] > viewMin ? 1.0f : 0.0f;
    }
    // With the view at 0 to 300 and content at -175 to 825 this is 175 / 700 = 0.25: 0 has the
    // lower edges aligned, 1 the upper ones.
    return (view.Min()[axis] - bounds.Min()[axis]) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedOnAxis(int axis, float value) {
    if (content == nullptr)
        return;
    UI::Rect bounds = ContentBounds(), view = View().LocalRect();
    float contentSize = axis == 0 ? bounds.width : bounds.height;
    float viewSize = axis == 0 ? view.width : view.height;
    float wantedMin = view.Min()[axis] - value * (contentSize - viewSize);
    float delta = wantedMin - bounds.Min()[axis];
    // Differences this small come from rounding; moving for them would raise onValueChanged for
    // nothing.
    if (std::abs(delta) < 0.001f)
        return;
    Vec2 position = content->AnchoredPosition();
    // The delta is in the view's space, which is also the space of the anchored position when the
    // content sits directly under the view.
    position[axis] += delta;
    MoveContent(position);
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    // The axes move one after the other, so listeners may be called twice, the first time with the
    // old y.
    SetNormalizedOnAxis(0, position.x);
    SetNormalizedOnAxis(1, position.y);
}

// Callers must have checked that content is set.
void ScrollRect::MoveContent(Vec2 position) {
    if (!horizontal)
        position.x = content->AnchoredPosition().x;
    if (!vertical)
        position.y = content->AnchoredPosition().y;
    if (position == content->AnchoredPosition())
        return;
    // The position is stored before the event because listeners read it back, as ListView does to
    // find the rows in view.
    content->SetAnchoredPosition(position);
    onValueChanged.Raise(NormalizedPosition());
}

Vec2 ScrollRect::PointerInView(const PointerEventData& data) const {
    // Without a UI system there is no camera to convert with, and the pointer's position is taken
    // as a world point.
    Vec2 world = UISystem::HasCurrent() ? UISystem::Current().Camera().ScreenToWorldPoint(data.position) : data.position;
    return View().WorldToLocalPoint(world);
}

// Drops any speed left from an earlier scroll, so the content stops gliding before a new drag
// begins.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (content == nullptr || data.button != 0)
        return;
    pointerStart_ = PointerInView(data);
    contentStart_ = content->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || content == nullptr)
        return;
    // Measured from where the drag began instead of added up step by step, so a pull lost to an
    // edge is not carried over as an error when the pointer comes back.
    Vec2 position = contentStart_ + (PointerInView(data) - pointerStart_);
    Vec2 offset = Offset(position - content->AnchoredPosition());
    position = position + offset;
    // Adding the offset has put the content exactly on the edge; elastic movement gives part of
    // the pull back. For 100 past the edge in a view of 500 the offset is -100, and subtracting
    // about -49.5 leaves the content 49.5 past it.
    if (movementType == MovementType::Elastic) {
        UI::Rect view = View().LocalRect();
        if (offset.x != 0)
            position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0)
            position.y -= RubberDelta(offset.y, view.height);
    }
    MoveContent(position);
}

// velocity_ is left as it is, for Update to go on with as inertia.
void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button == 0)
        dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (content == nullptr)
        return;
    Vec2 delta = data.scrollDelta * scrollSensitivity;
    // One unit of scroll at sensitivity 1 moves the content by 20, against the delta in x and
    // along it in y.
    Vec2 position = content->AnchoredPosition() - Vec2{delta.x, -delta.y} * 20;
    // Clamped content is stopped at the edge here; elastic content may overshoot, and Update then
    // pulls it back.
    if (movementType == MovementType::Clamped)
        position = position + Offset(position - content->AnchoredPosition());
    MoveContent(position);
}

void ScrollRect::Update() {
    if (content == nullptr || !Engine::HasCurrent())
        return;
    float dt = Engine::Current().UnscaledDeltaTime();
    // A frame without time changes nothing, and the speed below divides by dt.
    if (dt <= 0)
        return;
    Vec2 position = content->AnchoredPosition();
    if (!dragging_) {
        Vec2 offset = Offset({});
        for (int axis = 0; axis < 2; ++axis) {
            // The spring goes before inertia: past an edge the content returns even when inertia
            // is off. Speeds under 1 are cut to 0 so that the motion ends.
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                velocity_[axis] = std::abs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // Raising the rate to dt makes the slowing independent of the frame rate: with a
                // rate of 0.1, a speed of 500 falls to 50 in one second, however many frames that
                // takes.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < 1)
                    velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped)
            position = position + Offset(position - content->AnchoredPosition());
        MoveContent(position);
    } else if (inertia) {
        Vec2 moved = (content->AnchoredPosition() - lastPosition_) * (1 / dt);
        // Blends toward the latest speed so that one jerky frame doesn't decide the glide. A frame
        // of 0.016 seconds closes 16% of the difference; from 0.1 seconds on, the cap takes the
        // new speed whole.
        velocity_ = velocity_ + (moved - velocity_) * std::min(1.0f, dt * 10);
    }
    // Recorded whether or not a drag is on, so the first measurement in a drag covers the time
    // since the last update and not an older move.
    lastPosition_ = content->AnchoredPosition();
}

}  // namespace Pellagon::Platform::UI

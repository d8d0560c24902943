/*
 * Works out where a UI node lies from its anchors, pivot, offsets, scale and rotation, all
 * relative to the parent. Setters store a value and pass through Changed, which marks the cached
 * world transform stale from this node down and, when the size may differ, asks for a new layout.
 * Sizes and local positions are not cached: each query walks up the parents. The world transform
 * is computed on demand, parents first, and kept until the next change.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>
#include <cmath>

namespace Pellagon::Platform::UI {

void RectTransform::DeclareFields(FieldList& fields) {
    fields.Add("anchorMin", &RectTransform::anchorMin_)
        .Add("anchorMax", &RectTransform::anchorMax_)
        .Add("pivot", &RectTransform::pivot_)
        .Add("anchoredPosition", &RectTransform::anchoredPosition_)
        .Add("sizeDelta", &RectTransform::sizeDelta_)
        .Add("rotation", &RectTransform::rotationZ_)
        .Add("positionZ", &RectTransform::positionZ_);
    fields.Add("localScale", &RectTransform::localScale_);
}

// Anchors and size delta feed LocalRect's size, so their setters pass true. Pivot, position, scale
// and rotation move the rectangle without resizing it and skip the layout, which keeps scrolling
// and tweens from asking for one.
void RectTransform::Changed(bool sizeChanged) {
    MarkDirty();
    if (sizeChanged)
        LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::SetAnchorMin(Vec2 value) {
    if (value == anchorMin_)
        return;
    anchorMin_ = value;
    Changed(true);
}

void RectTransform::SetAnchorMax(Vec2 value) {
    if (value == anchorMax_)
        return;
    anchorMax_ = value;
    Changed(true);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}

// The anchored position is kept, so the rectangle shifts about it: with both anchors at one point,
// a width of 100 that spanned -50 to 50 around the pivot spans 0 to 100 when the pivot goes from
// 0.5 to 0.
void RectTransform::SetPivot(Vec2 value) {
    if (value == pivot_)
        return;
    pivot_ = value;
    Changed(false);
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    if (value == anchoredPosition_)
        return;
    anchoredPosition_ = value;
    Changed(false);
}

void RectTransform::SetSizeDelta(Vec2 value) {
    if (value == sizeDelta_)
        return;
    sizeDelta_ = value;
    Changed(true);
}

// Moves the lower-left corner and leaves the upper-right where it is. With size 100, pivot 0.5 and
// position 0, going from -50 to -30 gives offset 20, size 80 and position 10, so the far corner is
// still at 50.
void RectTransform::SetOffsetMin(Vec2 value) {
    Vec2 offset = value - OffsetMin();
    sizeDelta_ = sizeDelta_ - offset;
    anchoredPosition_ = anchoredPosition_ + offset * (Vec2{1, 1} - pivot_);
    Changed(true);
}

// The mirror of SetOffsetMin: the size grows by the offset and the position by the pivot's share
// of it, which keeps the lower-left corner still.
void RectTransform::SetOffsetMax(Vec2 value) {
    Vec2 offset = value - OffsetMax();
    sizeDelta_ = sizeDelta_ + offset;
    anchoredPosition_ = anchoredPosition_ + offset * pivot_;
    Changed(true);
}

void RectTransform::SetLocalScale(Vec3 value) {
    if (value == localScale_)
        return;
    localScale_ = value;
    Changed(false);
}

void RectTransform::SetLocalRotationZ(float degrees) {
    if (degrees == rotationZ_)
        return;
    rotationZ_ = degrees;
    Changed(false);
}

// Nothing is marked stale because the world transform is two-dimensional and takes no z;
// LocalPosition reads the field directly.
void RectTransform::SetLocalPositionZ(float z) { positionZ_ = z; }

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    RectTransform* parent = ParentRect();
    float parentSize = parent != nullptr ? parent->Size()[axis] : 0;
    Vec2 delta = sizeDelta_;
    // In a parent 400 wide with anchors at 0.25 and 0.75, the span gives 200, so a size of 300
    // needs a delta of 100. Without a parent rectangle the delta is the size itself.
    delta[axis] = size - parentSize * (anchorMax_[axis] - anchorMin_[axis]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    Vec2 min = anchorMin_, max = anchorMax_, delta = sizeDelta_, position = anchoredPosition_;
    // Both anchors go to the same edge, so the span is zero and the size delta is the whole size.
    // The other axis keeps its values.
    min[axis] = max[axis] = fromEnd ? 1.0f : 0.0f;
    delta[axis] = size;
    // The position is that of the pivot, not of the edge. From the right with inset 10, size 100
    // and pivot 0.5 it is -60, so the rectangle runs from -110 to -10 measured from the parent's
    // right edge.
    position[axis] = fromEnd ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
    SetAnchors(min, max);
    SetSizeDelta(delta);
    SetAnchoredPosition(position);
}

// Looks at the direct parent alone: a node without a RectTransform in between ends the chain, and
// the node below it is treated as a root.
RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = Object().Parent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::LocalRect() const {
    RectTransform* parent = ParentRect();
    Vec2 parentSize = parent != nullptr ? parent->Size() : Vec2{};
    // Anchors 0 and 1 in a parent 400 wide with a delta of -20 give 380; with pivot 0.5 the
    // rectangle then starts at x -190.
    Vec2 size = (anchorMax_ - anchorMin_) * parentSize + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec3 RectTransform::LocalPosition() const {
    RectTransform* parent = ParentRect();
    if (parent == nullptr)
        return {anchoredPosition_.x, anchoredPosition_.y, positionZ_};
    Rect parentRect = parent->LocalRect();
    Vec2 parentSize{parentRect.width, parentRect.height};
    // The reference point lies between the anchors at the pivot's fraction. In a parent 400 wide
    // with pivot 0.5, both anchors at 0 put it on the left edge, so an anchored position of 10
    // gives a local x of -190.
    Vec2 reference = (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_) * parentSize;
    Vec2 position = parentRect.Min() + reference + anchoredPosition_;
    return {position.x, position.y, positionZ_};
}

void RectTransform::SetLocalPosition(Vec3 position) {
    // Anchors and pivot fix the reference point, so the anchored position has to change by the
    // same amount as the local one.
    Vec3 now = LocalPosition();
    positionZ_ = position.z;
    SetAnchoredPosition(anchoredPosition_ + Vec2{position.x - now.x, position.y - now.y});
}

void RectTransform::SetSize(Vec2 size) {
    SetSizeWithCurrentAnchors(0, size.x);
    SetSizeWithCurrentAnchors(1, size.y);
}

float RectTransform::RotationZ() const {
    RectTransform* parent = ParentRect();
    // A plain sum of angles; a mirroring scale on a node above doesn't enter into it.
    return rotationZ_ + (parent != nullptr ? parent->RotationZ() : 0.0f);
}

void RectTransform::SetRotationZ(float degrees) {
    RectTransform* parent = ParentRect();
    SetLocalRotationZ(degrees - (parent != nullptr ? parent->RotationZ() : 0.0f));
}

// The returned reference is to the cache, so its contents change when the node is computed again;
// copy it to keep a value across changes.
const Affine2& RectTransform::LocalToWorld() const {
    if (!dirty_)
        return world_;
    Vec3 position = LocalPosition();
    Affine2 local = Affine2::TRS({position.x, position.y}, rotationZ_, {localScale_.x, localScale_.y});
    RectTransform* parent = ParentRect();
    world_ = parent != nullptr ? parent->LocalToWorld() * local : local;
    dirty_ = false;
    return world_;
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    Rect r = LocalRect();
    const Affine2& m = LocalToWorld();
    auto corner = [&](float x, float y) {
        Vec2 p = m.Apply({x, y});
        return Vec3{p.x, p.y, 0};
    };
    return {corner(r.x, r.y), corner(r.x, r.YMax()), corner(r.XMax(), r.YMax()), corner(r.XMax(), r.y)};
}

Rect RectTransform::WorldBounds() const { return LocalToWorld().Bounds(LocalRect()); }

Vec2 RectTransform::ConvertPointFrom(const RectTransform& other, Vec2 local) const {
    return WorldToLocalPoint(other.LocalToWorldPoint(local));
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    // A zero scale on this node or above flattens the rectangle and leaves no inverse to map the
    // point with, so nothing counts as inside.
    if (LocalToWorld().Determinant() == 0)
        return false;
    return LocalRect().Contains(WorldToLocalPoint(world));
}

void RectTransform::MarkDirty() {
    // Below a stale node everything is stale already: computing a node computes its parents.
    if (dirty_ || IsDestroyed())
        return;
    dirty_ = true;
    // Children without a RectTransform stop the walk, in step with ParentRect, for which such a
    // node also breaks the chain.
    for (const auto& child : Object().Children())
        if (auto* rect = child->GetComponent<RectTransform>())
            rect->MarkDirty();
}

void RectTransform::OnEnable() {
    // The request goes to the parent, since it is the parent's arrangement that a child appearing
    // affects.
    if (RectTransform* parent = ParentRect())
        LayoutRebuilder::MarkLayoutForRebuild(*parent);
}

void RectTransform::OnDisable() {
    if (RectTransform* parent = ParentRect())
        LayoutRebuilder::MarkLayoutForRebuild(*parent);
    LayoutRebuilder::Forget(*this);
}

RectTransform& RectOf(GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>())
        return *rect;
    // The added rectangle has the default fields, 100 by 100 around the parent's centre, so a
    // caller that needs another shape sets it afterwards.
    return object.AddComponent<RectTransform>();
}

}  // namespace Pellagon::Platform::UI

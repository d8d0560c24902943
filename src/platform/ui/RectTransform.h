#pragma once

#include "platform/Scene.h"
#include "platform/tween/TweenTargets.h"
#include "platform/ui/Geometry.h"

#include <array>

namespace Pellagon::Platform::UI {

// The rectangle of a UI node, relative to its parent's: anchors (fractions of the parent's
// rectangle), a pivot (fraction of its own), the pivot's position from the anchors' reference
// point, the size beyond the anchors' span, a per-axis scale (negative mirrors) and a rotation
// about z. World space is the canvas's units, y up. World values are cached and computed again
// only after something above or at this node changed. Position, scale, rotation, anchored
// position and size take tweens.
class RectTransform final : public Component, public ITweenTransform, public ITweenRect {
public:
    static void DeclareFields(FieldList& fields);

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const override { return anchoredPosition_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    Vec3 LocalScale() const override { return localScale_; }
    float LocalRotationZ() const override { return rotationZ_; }
    float LocalPositionZ() const { return positionZ_; }
    // The lower-left corner's offset from the lower-left anchor, and the upper-right's from the
    // upper-right anchor.
    Vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vec2 OffsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vec2{1, 1} - pivot_); }

    void SetAnchorMin(Vec2 value);
    void SetAnchorMax(Vec2 value);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetAnchoredPosition(Vec2 value) override;
    void SetSizeDelta(Vec2 value);
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);
    void SetLocalScale(Vec3 value) override;
    void SetLocalRotationZ(float degrees) override;
    void SetLocalPositionZ(float z);
    // Sets the size along one axis (0 x, 1 y) from the anchors' span, as a layout does.
    void SetSizeWithCurrentAnchors(int axis, float size);
    enum class Edge { Left, Right, Top, Bottom };
    // Anchors the rectangle to one edge of the parent, inset from it, with that size across it.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle in its own space: the pivot at the origin.
    Rect LocalRect() const;
    Vec2 Size() const override {
        Rect local = LocalRect();
        return {local.width, local.height};
    }
    // Both axes through SetSizeWithCurrentAnchors.
    void SetSize(Vec2 size) override;
    // The pivot's position in the parent's space (from the parent's pivot), and its z.
    Vec3 LocalPosition() const override;
    // Moves the anchored position by what the pivot moves.
    void SetLocalPosition(Vec3 position) override;
    // The rotation about z in the canvas: the local rotations of this node and the nodes above it.
    float RotationZ() const override;
    void SetRotationZ(float degrees) override;

    TweenTarget AsTweenTarget() const override { return *this; }
    const Affine2& LocalToWorld() const;
    Affine2 WorldToLocal() const { return LocalToWorld().Inverse(); }
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<Vec3, 4> WorldCorners() const;
    // The bounding box of the world corners.
    Rect WorldBounds() const;
    Vec2 WorldToLocalPoint(Vec2 world) const { return WorldToLocal().Apply(world); }
    Vec2 LocalToWorldPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    // A point of other's space in this one's.
    Vec2 ConvertPointFrom(const RectTransform& other, Vec2 local) const;
    bool ContainsWorldPoint(Vec2 world) const;

    RectTransform* ParentRect() const;

    // Marks the world values of this node and every node below it stale.
    void MarkDirty();

    void OnTransformParentChanged() override { MarkDirty(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed(bool sizeChanged);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100, 100};
    Vec3 localScale_{1, 1, 1};
    float rotationZ_ = 0;
    float positionZ_ = 0;

    mutable bool dirty_ = true;
    mutable Affine2 world_;
};

// The node's rectangle, added when it has none.
RectTransform& RectOf(GameObject& object);

}  // namespace Pellagon::Platform::UI

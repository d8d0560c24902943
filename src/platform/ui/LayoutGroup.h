#pragma once

#include "platform/ui/LayoutUtility.h"

namespace Pellagon::Platform::UI {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
constexpr auto EnumNames(TextAnchor) {
    using enum TextAnchor;
    return std::array{std::pair{UpperLeft, "UpperLeft"},     std::pair{UpperCenter, "UpperCenter"},
                      std::pair{UpperRight, "UpperRight"},   std::pair{MiddleLeft, "MiddleLeft"},
                      std::pair{MiddleCenter, "MiddleCenter"}, std::pair{MiddleRight, "MiddleRight"},
                      std::pair{LowerLeft, "LowerLeft"},     std::pair{LowerCenter, "LowerCenter"},
                      std::pair{LowerRight, "LowerRight"}};
}
// Where along the axis (0 x from the left, 1 y from the top) an anchor places content: 0, 0.5 or 1.
float AlignmentOnAxis(TextAnchor anchor, int axis);

// The base of the layout groups: padding, child alignment, and what it tells layouts above it.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    static void DeclareFields(FieldList& fields);

    int paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    LayoutSizes LayoutSizesFor(int axis) const override = 0;
    void SetLayout(int axis) override = 0;

    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }
    void OnTransformChildrenChanged() override { MarkDirty(); }

protected:
    RectTransform& Rect() const { return RectOf(Object()); }
    float Padding(int axis) const { return axis == 0 ? float(paddingLeft + paddingRight) : float(paddingTop + paddingBottom); }
    float PaddingStart(int axis) const { return float(axis == 0 ? paddingLeft : paddingTop); }
    // Where content of that size starts along the axis, after padding and alignment.
    float StartOffset(int axis, float contentSize) const;
    // Places a child along an axis from the left or top edge, with a size when given.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);
    void MarkDirty();
};

// Children in one row (horizontal) or one column (vertical), as a rebuild of Unity-like layouts.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    static void DeclareFields(FieldList& fields);

    float spacing = 0;
    bool childControlWidth = true, childControlHeight = true;
    bool childForceExpandWidth = true, childForceExpandHeight = true;

    LayoutSizes LayoutSizesFor(int axis) const override;
    void SetLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    LayoutSizes ChildSizes(const RectTransform& child, int axis) const;
    bool AlongOtherAxis(int axis) const { return vertical_ != (axis == 1); }
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace Pellagon::Platform::UI

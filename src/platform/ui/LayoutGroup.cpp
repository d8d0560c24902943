/*
 * Measures and places the children of a row or column. LayoutSizesFor adds up what the children
 * ask and reports it to the layout above; SetLayout then divides the size the group really got.
 * Both read each child through ChildSizes, so measuring and placing agree. SetLayout takes the
 * group's own size on the axis as settled, so a parent has to be laid out before its children.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>

namespace Pellagon::Platform::UI {

// Relies on the enumerators' order, three to a row: MiddleRight is 5, so x gives 5 % 3 = 2, or
// 1.0, and y gives 5 / 3 = 1, or 0.5.
float AlignmentOnAxis(TextAnchor anchor, int axis) {
    int index = static_cast<int>(anchor);
    return axis == 0 ? float(index % 3) * 0.5f : float(index / 3) * 0.5f;
}

void LayoutGroup::DeclareFields(FieldList& fields) {
    fields.Add("paddingLeft", &LayoutGroup::paddingLeft)
        .Add("paddingRight", &LayoutGroup::paddingRight)
        .Add("paddingTop", &LayoutGroup::paddingTop)
        .Add("paddingBottom", &LayoutGroup::paddingBottom)
        .Add("childAlignment", &LayoutGroup::childAlignment);
}

void LayoutGroup::MarkDirty() {
    if (!IsDestroyed())
        LayoutRebuilder::MarkLayoutForRebuild(Rect());
}

// In a width of 200 with padding 10 on both sides, content of 80 leaves a surplus of 100; centred,
// it starts at 10 + 50 = 60. Content too large makes the surplus negative, so centred content runs
// over both ends equally.
float LayoutGroup::StartOffset(int axis, float contentSize) const {
    float surplus = Rect().Size()[axis] - (contentSize + Padding(axis));
    return PaddingStart(axis) + surplus * AlignmentOnAxis(childAlignment, axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    SetChildAlongAxis(child, axis, position, child.SizeDelta()[axis]);
}

void HorizontalOrVerticalLayoutGroup::DeclareFields(FieldList& fields) {
    LayoutGroup::DeclareFields(fields);
    fields.Add("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Add("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Add("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .Add("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Add("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
}

// A child whose size is not controlled reports its present size as both min and preferred, so it
// is never counted as able to shrink. Force-expand raises flexible to at least 1, which gives it a
// share of spare room.
LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    LayoutSizes sizes;
    if (control) {
        sizes = LayoutUtility::SizesOf(child, axis);
    } else {
        sizes.min = sizes.preferred = child.SizeDelta()[axis];
    }
    if (expand)
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

// Along the group's direction sizes add up; across it the largest child decides. Widths 50 and 70
// with spacing 10 and padding 20 in total give 20 + 60 + 80 = 160, less the spacing counted after
// the last child: 150.
LayoutSizes HorizontalOrVerticalLayoutGroup::LayoutSizesFor(int axis) const {
    float padding = Padding(axis);
    LayoutSizes total{padding, padding, 0};
    auto children = LayoutUtility::LayoutChildren(Rect());
    bool across = AlongOtherAxis(axis);
    for (RectTransform* child : children) {
        LayoutSizes s = ChildSizes(*child, axis);
        if (across) {
            total.min = std::max(total.min, s.min + padding);
            total.preferred = std::max(total.preferred, s.preferred + padding);
            total.flexible = std::max(total.flexible, s.flexible);
        } else {
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        }
    }
    if (!across && !children.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    float size = Rect().Size()[axis];
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    auto children = LayoutUtility::LayoutChildren(Rect());
    // Across the direction children do not compete, so each is sized and aligned by itself.
    if (AlongOtherAxis(axis)) {
        float inner = size - Padding(axis);
        for (RectTransform* child : children) {
            LayoutSizes s = ChildSizes(*child, axis);
            // A child without flexible size stops at its preferred size, a flexible one may fill
            // the inner space, and neither goes below min. The upper bound is never under the
            // lower one, as std::clamp demands.
            float required = std::clamp(inner, s.min, s.flexible > 0 ? std::max(s.min, size) : s.preferred);
            float start = StartOffset(axis, required);
            if (control)
                SetChildAlongAxis(*child, axis, start, required);
            else
                SetChildAlongAxis(*child, axis,
                                  start + (required - child->SizeDelta()[axis]) * AlignmentOnAxis(childAlignment, axis));
        }
        return;
    }
    // The totals include padding and spacing, so they compare directly with the group's full size.
    LayoutSizes total = LayoutSizesFor(axis);
    float position = PaddingStart(axis);
    float flexibleShare = 0;
    float surplus = size - total.preferred;
    // Spare room either moves the whole block by the alignment, when no child is flexible, or is
    // shared by weight: 60 spare with weights 1 and 2 gives 20 and 40.
    if (surplus > 0) {
        if (total.flexible == 0)
            position = StartOffset(axis, total.preferred - Padding(axis));
        else
            flexibleShare = surplus / total.flexible;
    }
    // Short of the preferred total, children shrink towards min by the same fraction. With totals
    // of 100 min and 200 preferred, a size of 150 gives 0.5. Equal totals are taken apart first to
    // avoid dividing by zero.
    float lerp = total.min == total.preferred ? 0 : std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        LayoutSizes s = ChildSizes(*child, axis);
        float childSize = s.min + (s.preferred - s.min) * lerp + s.flexible * flexibleShare;
        if (control)
            SetChildAlongAxis(*child, axis, position, childSize);
        else
            SetChildAlongAxis(*child, axis,
                              position + (childSize - child->SizeDelta()[axis]) * AlignmentOnAxis(childAlignment, axis));
        // Advances by the slot, not by the child's own size; an uncontrolled child was just
        // aligned inside that slot.
        position += childSize + spacing;
    }
}

}  // namespace Pellagon::Platform::UI

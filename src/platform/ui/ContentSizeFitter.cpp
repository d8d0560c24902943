/*
 * Sets the node's size along one axis at a time from its layout sizes. Axis 0 is the width and any
 * other value the height; an unconstrained axis keeps its size. Enabling the component asks for a
 * new layout.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutRebuilder.h"

namespace Pellagon::Platform::UI {

void ContentSizeFitter::DeclareFields(FieldList& fields) {
    fields.Add("horizontalFit", &ContentSizeFitter::horizontalFit).Add("verticalFit", &ContentSizeFitter::verticalFit);
}

void ContentSizeFitter::SetLayout(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained)
        return;
    RectTransform& rect = RectOf(Object());
    LayoutSizes sizes = LayoutUtility::SizesOf(rect, axis);
    rect.SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? sizes.min : sizes.preferred);
}

void ContentSizeFitter::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(RectOf(Object())); }

}  // namespace Pellagon::Platform::UI

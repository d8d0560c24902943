/*
 * Hands a node's hand-set sizes to LayoutUtility::SizesOf, one axis at a time.
 */
#include "platform/ui/LayoutElement.h"

namespace Pellagon::Platform::UI {

void LayoutElement::DeclareFields(FieldList& fields) {
    fields.Add("ignoreLayout", &LayoutElement::ignoreLayout)
        .Add("minWidth", &LayoutElement::minWidth)
        .Add("minHeight", &LayoutElement::minHeight)
        .Add("preferredWidth", &LayoutElement::preferredWidth)
        .Add("preferredHeight", &LayoutElement::preferredHeight)
        .Add("flexibleWidth", &LayoutElement::flexibleWidth)
        .Add("flexibleHeight", &LayoutElement::flexibleHeight)
        .Add("layoutPriority", &LayoutElement::layoutPriority);
}

// A -1 is passed on as it is, and SizesOf skips it. With the default priority 1, a preferredWidth
// of 200 beats the 300 of a component at priority 0.
LayoutSizes LayoutElement::LayoutSizesFor(int axis) const {
    if (axis == 0)
        return {minWidth, preferredWidth, flexibleWidth};
    return {minHeight, preferredHeight, flexibleHeight};
}

}  // namespace Pellagon::Platform::UI

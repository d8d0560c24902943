#pragma once

#include "platform/ui/LayoutUtility.h"

namespace Pellagon::Platform::UI {

// Overrides what a node tells layouts; -1 leaves a value to the node's other components.
class LayoutElement : public Component, public ILayoutElement {
public:
    static void DeclareFields(FieldList& fields);

    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int layoutPriority = 1;

    LayoutSizes LayoutSizesFor(int axis) const override;
    int LayoutPriority() const override { return layoutPriority; }
};

}  // namespace Pellagon::Platform::UI

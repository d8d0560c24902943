#pragma once

#include "platform/ui/RectTransform.h"

namespace Pellagon::Platform::UI {

// What a node asks of a layout along one axis (0 x, 1 y).
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

// A component that tells layouts the size it wants. Values below 0 say "no opinion"; among the
// components of a node, the one of highest priority with an opinion wins each value.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual LayoutSizes LayoutSizesFor(int axis) const = 0;
    virtual int LayoutPriority() const { return 0; }
};

// A component that sets rectangles: its own (a size fitter) or its children's (a layout group).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayout(int axis) = 0;
};

// A controller that places its children; a child's change rebuilds from the group.
class ILayoutGroup : public ILayoutController {};
// A controller that sizes its own node; it runs before the node's group places the children.
class ILayoutSelfController : public ILayoutController {};

class LayoutUtility {
public:
    static LayoutSizes SizesOf(const RectTransform& rect, int axis);
    static float PreferredSize(const RectTransform& rect, int axis) { return SizesOf(rect, axis).preferred; }
    // The active children a layout group places.
    static std::vector<RectTransform*> LayoutChildren(const RectTransform& rect);
    static bool HasGroup(const GameObject& object);
    static bool HasController(const GameObject& object);
};

}  // namespace Pellagon::Platform::UI

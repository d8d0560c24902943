/*
 * Answers what layouts ask about a node: the sizes it wants, which children take part, and whether
 * it has an active group or controller. LayoutGroup uses the first two to measure and place;
 * LayoutRebuilder uses the last two to find where a rebuild starts.
 */
#include "platform/ui/LayoutUtility.h"

#include "platform/ComponentCast.h"
#include "platform/ui/LayoutElement.h"

#include <algorithm>

namespace Pellagon::Platform::UI {

namespace {

// Disabled components do not count, so a switched-off group ends the climb to a layout root.
template <typename I>
bool HasActive(const GameObject& object) {
    if (!MayHave<I>(object))
        return false;
    for (const auto& component : object.Components())
        if (ComponentCast<I>(component.get()) != nullptr && component->IsActiveAndEnabled())
            return true;
    return false;
}

}  // namespace

// Min, preferred and flexible are settled separately, so they may come from different components.
// At equal priority the larger value wins: 40 and 60 give 60, but a 30 of higher priority replaces
// both. A value nobody gives stays 0.
LayoutSizes LayoutUtility::SizesOf(const RectTransform& rect, int axis) {
    LayoutSizes sizes;
    int priority[3] = {-1 << 30, -1 << 30, -1 << 30};
    if (!MayHave<ILayoutElement>(rect.Object()))
        return sizes;
    for (const auto& component : rect.Object().Components()) {
        auto* element = ComponentCast<ILayoutElement>(component.get());
        if (element == nullptr || !component->IsActiveAndEnabled())
            continue;
        LayoutSizes s = element->LayoutSizesFor(axis);
        int p = element->LayoutPriority();
        float* targets[3] = {&sizes.min, &sizes.preferred, &sizes.flexible};
        float values[3] = {s.min, s.preferred, s.flexible};
        for (int i = 0; i < 3; ++i)
            if (values[i] >= 0 && (p > priority[i] || (p == priority[i] && values[i] > *targets[i]))) {
                *targets[i] = values[i];
                priority[i] = p;
            }
    }
    // Layout groups count on preferred not being below min, even when the two come from different
    // components.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

// Looks at the child's own active flag, not its parents', so an inactive branch can still be
// measured. A disabled LayoutElement loses its ignoreLayout, and the child is placed again.
std::vector<RectTransform*> LayoutUtility::LayoutChildren(const RectTransform& rect) {
    std::vector<RectTransform*> children;
    for (const auto& child : rect.Object().Children()) {
        if (child->IsDestroyed() || !child->ActiveSelf())
            continue;
        auto* childRect = child->GetComponent<RectTransform>();
        auto* element = child->GetComponent<LayoutElement>();
        if (childRect != nullptr && (element == nullptr || !element->Enabled() || !element->ignoreLayout))
            children.push_back(childRect);
    }
    return children;
}

bool LayoutUtility::HasGroup(const GameObject& object) { return HasActive<ILayoutGroup>(object); }

bool LayoutUtility::HasController(const GameObject& object) { return HasActive<ILayoutController>(object); }

}  // namespace Pellagon::Platform::UI

/*
 * Combines the group settings from the top of the tree down to a node. Of recurses to the topmost
 * parent first and applies each object on the way back; code that already holds the parent's
 * effect can call Apply alone.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/ComponentCast.h"

#include <algorithm>

namespace Pellagon::Platform::UI {

void CanvasGroup::DeclareFields(FieldList& fields) {
    fields.Add("alpha", &CanvasGroup::alpha)
        .Add("interactable", &CanvasGroup::interactable)
        .Add("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Add("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

CanvasGroup::Effect CanvasGroup::Apply(const GameObject& object, Effect parent) {
    if (!MayHave<CanvasGroup>(object))
        return parent;
    for (const auto& component : object.Components()) {
        auto* group = ComponentCast<CanvasGroup>(component.get());
        if (group == nullptr || !group->Enabled())
            continue;
        // Drops what came from above, including earlier groups on this same object. With 0.5 above
        // and 0.5 here, alpha is 0.25 normally and 0.5 when ignoring.
        if (group->ignoreParentGroups)
            parent = Effect{};
        parent.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        parent.interactable = parent.interactable && group->interactable;
        parent.blocksRaycasts = parent.blocksRaycasts && group->blocksRaycasts;
    }
    return parent;
}

CanvasGroup::Effect CanvasGroup::Of(const GameObject& object) {
    Effect parent = object.Parent() != nullptr ? Of(*object.Parent()) : Effect{};
    return Apply(object, parent);
}

}  // namespace Pellagon::Platform::UI

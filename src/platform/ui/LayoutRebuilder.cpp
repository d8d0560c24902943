/*
 * Keeps a list of layout roots to rebuild and lays them out from the top down.
 * MarkLayoutForRebuild finds the root and lists it once; RebuildMarked empties the list and runs
 * both axes on each root. Marks made during a rebuild are ignored, so the changes a layout makes
 * itself do not ask for another one.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/ComponentCast.h"
#include "platform/ui/LayoutUtility.h"

#include <algorithm>

namespace Pellagon::Platform::UI {
namespace {

// Main thread only, like the scene.
std::vector<RectTransform*> g_marked;
// A depth, not a flag, so a rebuild started inside another does not lift the block on marking
// early.
int g_rebuilding = 0;

}  // namespace

// Climbs while the direct parent has an active group, so a node in a row inside a column marks the
// column. With neither a controller of its own nor a group above, nothing is marked.
void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    if (g_rebuilding > 0 || rect.IsDestroyed())
        return;
    RectTransform* root = LayoutUtility::HasController(rect.Object()) ? &rect : nullptr;
    for (RectTransform* parent = rect.ParentRect(); parent != nullptr && LayoutUtility::HasGroup(parent->Object());
         parent = parent->ParentRect())
        root = parent;
    if (root != nullptr && !IsMarked(*root))
        g_marked.push_back(root);
}

bool LayoutRebuilder::IsMarked(const RectTransform& rect) {
    return std::find(g_marked.begin(), g_marked.end(), &rect) != g_marked.end();
}

void LayoutRebuilder::Forget(const RectTransform& rect) { std::erase(g_marked, &rect); }

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    ++g_rebuilding;
    Rebuild(rect, 0);
    Rebuild(rect, 1);
    --g_rebuilding;
    Forget(rect);
}

// Works on a list moved out first, because ForceRebuildLayoutImmediate erases from g_marked. Roots
// inactive now are dropped, not kept for later.
void LayoutRebuilder::RebuildMarked() {
    auto marked = std::move(g_marked);
    g_marked.clear();
    for (RectTransform* rect : marked)
        if (!rect->IsDestroyed() && rect->Object().ActiveInHierarchy())
            ForceRebuildLayoutImmediate(*rect);
}

// Self-sizing controllers run first, as a group on the same node places children within the
// resulting size. Children follow their parent, whose layout may have set their size.
void LayoutRebuilder::Rebuild(RectTransform& rect, int axis) {
    if (MayHave<ILayoutController>(rect.Object()))
        for (bool self : {true, false})
            for (const auto& component : rect.Object().Components())
                if (auto* controller = ComponentCast<ILayoutController>(component.get());
                    controller != nullptr && component->IsActiveAndEnabled() &&
                    (ComponentCast<ILayoutSelfController>(component.get()) != nullptr) == self)
                    controller->SetLayout(axis);
    for (const auto& child : rect.Object().Children())
        if (child->ActiveSelf() && !child->IsDestroyed())
            if (auto* childRect = child->GetComponent<RectTransform>())
                Rebuild(*childRect, axis);
}

}  // namespace Pellagon::Platform::UI

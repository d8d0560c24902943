/*
 * Sets alphas and gives an element its own drawing order, adding the component needed when the
 * object has none. SetPriority and RecoverPriority form a pair: the second switches off the canvas
 * and ray-caster that the first switched on, and a later SetPriority reuses them.
 */
#include "ui/shell/layout/Extensions.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"

#include <algorithm>

namespace Pellagon {

using Platform::UI::CanvasGroup;

namespace {

CanvasGroup& GroupOf(Platform::GameObject& object) {
    CanvasGroup* group = object.GetComponent<CanvasGroup>();
    return group != nullptr ? *group : object.AddComponent<CanvasGroup>();
}

// Enabling is needed for a found component too, since RecoverPriority may have left it switched
// off.
template <class T>
T& Enabled(Platform::GameObject& object) {
    T* found = object.GetComponent<T>();
    T& component = found != nullptr ? *found : object.AddComponent<T>();
    component.SetEnabled(true);
    return component;
}

}  // namespace

void Extensions::SetAlpha(Platform::UI::Graphic& graphic, float alpha) { graphic.color.a = std::clamp(alpha, 0.0f, 1.0f); }
void Extensions::SetAlpha(Platform::GameObject& object, float alpha) { SetAlpha(GroupOf(object), alpha); }
void Extensions::SetAlpha(CanvasGroup& group, float alpha) { group.alpha = std::clamp(alpha, 0.0f, 1.0f); }
float Extensions::GetAlpha(Platform::GameObject& object) { return GroupOf(object).alpha; }

void Extensions::SetPriority(Platform::UI::RectTransform& rect, int level) {
    auto& canvas = Enabled<Platform::UI::Canvas>(rect.Object());
    Enabled<Platform::UI::GraphicRaycaster>(rect.Object());
    canvas.overrideSorting = true;
    canvas.sortingOrder = level;
}

// Components are only looked up here, so an element that was never raised gains none. The canvas
// keeps its sorting values while disabled.
void Extensions::RecoverPriority(Platform::UI::RectTransform& rect) {
    if (auto* raycaster = rect.Object().GetComponent<Platform::UI::GraphicRaycaster>())
        raycaster->SetEnabled(false);
    if (auto* canvas = rect.Object().GetComponent<Platform::UI::Canvas>())
        canvas->SetEnabled(false);
}

}  // namespace Pellagon

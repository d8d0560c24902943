#pragma once

#include "foundation/core/BaseDebug.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "ui/shell/ShellTexts.h"

#include <fmt/format.h>

#include <ranges>
#include <string_view>

namespace Pellagon {

// One visual value set at once: alphas, an element's own drawing order, children and look-up by
// path.
class Extensions {
public:
    // A graphic's (image's, label's) colour alpha, clamped to 0..1.
    static void SetAlpha(Platform::UI::Graphic& graphic, float alpha);
    // The group alpha of the object; a canvas group is added when it has none.
    static void SetAlpha(Platform::GameObject& object, float alpha);
    static void SetAlpha(Platform::UI::RectTransform& rect, float alpha) { SetAlpha(rect.Object(), alpha); }
    static void SetAlpha(Platform::UI::CanvasGroup& group, float alpha);
    // 1 for an object that had no canvas group (one is added).
    static float GetAlpha(Platform::GameObject& object);

    // Draws the element in its own sorted canvas at that order, taking input through its own
    // ray-caster.
    static void SetPriority(Platform::UI::RectTransform& rect, int level);
    // Draws the element with its parent again. The scene removes no single component, so the
    // element's ray-caster and canvas are switched off, which draws and hit-tests as without them.
    static void RecoverPriority(Platform::UI::RectTransform& rect);

    // The direct children in index order, lazily; the count is read again at every step.
    static auto GetChildren(Platform::GameObject& object) {
        return std::views::iota(0) | std::views::take_while([&object](int i) { return i < object.ChildCount(); }) |
               std::views::transform([&object](int i) -> Platform::GameObject& { return object.Child(i); });
    }
    // The T of each direct child that has one, in child order.
    template <class T>
    static auto GetChildren(Platform::GameObject& object) {
        return GetChildren(object) |
               std::views::transform([](Platform::GameObject& child) { return child.GetComponent<T>(); }) |
               std::views::filter([](T* found) { return found != nullptr; });
    }

    // The T of the descendant at a relative path; an error and none for a blank path or one that
    // finds no descendant, none for a descendant without T.
    template <class T>
    static T* GetComponentAtPath(const Platform::GameObject& object, std::string_view path) {
        if (path.empty()) {
            BaseDebug::LogError(ShellTexts::BlankComponentPath);
            return nullptr;
        }
        Platform::GameObject* found = object.Find(path);
        if (found == nullptr) {
            BaseDebug::LogError(fmt::format("{}{}{}", ShellTexts::NoChildAtPathBefore, path, ShellTexts::NoChildAtPathAfter));
            return nullptr;
        }
        return found->GetComponent<T>();
    }
};

}  // namespace Pellagon

#pragma once

#include "platform/Scene.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace Pellagon::Platform {

// dynamic_cast<T*> of a component, remembered per dynamic type: in a complete object the T part
// lies at a fixed distance from its Component part, so each type pays one real cast per thread
// and later casts spare the walk of its bases and the type-name comparisons in it (the toolkit's
// walks over every component run each frame and on every tap).
template <typename T>
T* ComponentCast(Component* component) {
    if (component == nullptr)
        return nullptr;
    constexpr std::ptrdiff_t NotAT = PTRDIFF_MIN;
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    auto* bytes = reinterpret_cast<char*>(component);
    auto [at, added] = offsets.try_emplace(&typeid(*component), NotAT);
    if (added)
        if (T* typed = dynamic_cast<T*>(component))
            at->second = reinterpret_cast<char*>(const_cast<std::remove_const_t<T>*>(typed)) - bytes;
    return at->second == NotAT ? nullptr : reinterpret_cast<T*>(bytes + at->second);
}

template <typename T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<const T>(const_cast<Component*>(component));
}

// The first T of the object, as GameObject::GetComponent gives it, through the remembered casts:
// for the walks that ask every object of a screen for a part it seldom has (a canvas, a mask).
template <typename T>
T* FirstComponent(const GameObject& object) {
    for (const auto& component : object.Components())
        if (T* typed = ComponentCast<T>(component.get()))
            return typed;
    return nullptr;
}

}  // namespace Pellagon::Platform

#pragma once

#include "platform/Scene.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace Pellagon::Platform {

// Where T's part lies in each dynamic type met so far: an open-addressed table keyed by the
// address of the type's type_info, which no other type shares. It owns no memory, so that it
// outlives nothing it needs: the objects torn down by static destructors at exit still cast after
// the thread's own thread_local objects are gone.
class CastOffsets {
public:
    static constexpr std::ptrdiff_t NotAT = PTRDIFF_MIN;

    const std::ptrdiff_t* Find(const std::type_info* type) const {
        for (std::size_t i = Home(type);; i = (i + 1) & (Slots - 1)) {
            if (slots_[i].type == type)
                return &slots_[i].offset;
            if (slots_[i].type == nullptr)
                return nullptr;
        }
    }

    // Past half full a new type is not remembered: its casts stay real ones.
    void Add(const std::type_info* type, std::ptrdiff_t offset) {
        if (2 * (used_ + 1) > Slots)
            return;
        std::size_t i = Home(type);
        while (slots_[i].type != nullptr)
            i = (i + 1) & (Slots - 1);
        slots_[i] = {type, offset};
        ++used_;
    }

private:
    static constexpr std::size_t Slots = 1024;  // a power of two, kept at most half full
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = NotAT;
    };
    static std::size_t Home(const std::type_info* type) {
        return (reinterpret_cast<std::uintptr_t>(type) >> 4) & (Slots - 1);
    }
    std::array<Slot, Slots> slots_{};
    std::size_t used_ = 0;
};
static_assert(std::is_trivially_destructible_v<CastOffsets>);

// dynamic_cast<T*> of a component, remembered per dynamic type: in a complete object the T part
// lies at a fixed distance from its Component part, so each type pays one real cast per thread
// and later casts spare the walk of its bases and the type-name comparisons in it (the toolkit's
// walks over every component run each frame and on every tap).
template <typename T>
T* ComponentCast(Component* component) {
    if (component == nullptr)
        return nullptr;
    thread_local CastOffsets offsets;
    auto* bytes = reinterpret_cast<char*>(component);
    const std::type_info* type = &typeid(*component);
    const std::ptrdiff_t* known = offsets.Find(type);
    std::ptrdiff_t offset = known != nullptr ? *known : CastOffsets::NotAT;
    if (known == nullptr) {
        if (T* typed = dynamic_cast<T*>(component))
            offset = reinterpret_cast<char*>(const_cast<std::remove_const_t<T>*>(typed)) - bytes;
        offsets.Add(type, offset);
    }
    return offset == CastOffsets::NotAT ? nullptr : reinterpret_cast<T*>(bytes + offset);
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

#pragma once

#include "platform/Scene.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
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

// The part types the tree's walks ask every object for (a canvas group, a layout controller, a
// handler...), each given a bit the first time it is asked about; the bits of a component type
// are found once per type and thread, by the remembered casts.
class PartKinds {
public:
    using Mask = std::uint64_t;
    static constexpr std::uint32_t MaxKinds = 64;

    // T's bit; 0 once every bit is taken, which MayHave reads as "perhaps".
    template <typename T>
    static Mask BitOf() {
        static const Mask bit = Add([](Component* component) { return ComponentCast<T>(component) != nullptr; });
        return bit;
    }
    static std::uint32_t Count() { return count_.load(std::memory_order_acquire); }

    // The bits of the component's type among the first `kinds` part kinds.
    static Mask Of(Component& component, std::uint32_t kinds) {
        struct Known {
            const std::type_info* type = nullptr;
            Mask mask = 0;
            std::uint32_t kinds = 0;
        };
        static constexpr std::size_t Slots = 512;  // a power of two; past half full, types are tested each time
        thread_local std::array<Known, Slots> table{};
        thread_local std::size_t used = 0;
        const std::type_info* type = &typeid(component);
        Known spare;
        Known* known = &spare;
        for (std::size_t i = (reinterpret_cast<std::uintptr_t>(type) >> 4) & (Slots - 1);; i = (i + 1) & (Slots - 1)) {
            if (table[i].type == type) {
                known = &table[i];
                break;
            }
            if (table[i].type == nullptr) {
                if (2 * (used + 1) <= Slots) {
                    ++used;
                    known = &table[i];
                    known->type = type;
                }
                break;
            }
        }
        for (; known->kinds < kinds; ++known->kinds)
            if (tests_[known->kinds].load(std::memory_order_acquire)(&component))
                known->mask |= Mask{1} << known->kinds;
        return known->mask;
    }

private:
    using Test = bool (*)(Component*);
    static Mask Add(Test test) {
        static std::mutex adding;
        std::lock_guard lock(adding);
        const std::uint32_t at = count_.load(std::memory_order_relaxed);
        if (at == MaxKinds)
            return 0;
        tests_[at].store(test, std::memory_order_release);
        count_.store(at + 1, std::memory_order_release);
        return Mask{1} << at;
    }
    static inline std::array<std::atomic<Test>, MaxKinds> tests_{};
    static inline std::atomic<std::uint32_t> count_{0};
};

// Whether some component of the object, enabled or not, may be a T: false only when none is. The
// object keeps what it found; components are only ever added to an object and a type's parts
// never change, so that holds while its component count and the count of part kinds stand.
template <typename T>
bool MayHave(const GameObject& object) {
    const PartKinds::Mask bit = PartKinds::BitOf<std::remove_const_t<T>>();
    if (bit == 0)
        return true;
    GameObject::PartsSeen& seen = object.SeenParts();
    const std::uint32_t kinds = PartKinds::Count();
    if (seen.components != object.Components().size() || seen.kinds != kinds) {
        seen.mask = 0;
        for (const auto& component : object.Components())
            seen.mask |= PartKinds::Of(*component, kinds);
        seen.components = object.Components().size();
        seen.kinds = kinds;
    }
    return (seen.mask & bit) != 0;
}

// The first T of the object, as GameObject::GetComponent gives it, through the remembered casts:
// for the walks that ask every object of a screen for a part it seldom has (a canvas, a mask).
template <typename T>
T* FirstComponent(const GameObject& object) {
    if (!MayHave<T>(object))
        return nullptr;
    for (const auto& component : object.Components())
        if (T* typed = ComponentCast<T>(component.get()))
            return typed;
    return nullptr;
}

}  // namespace Pellagon::Platform

#pragma once

#include "foundation/config/MacroForEach.h"

#include <fmt/format.h>

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace Pellagon {

// One enumerator and its exact, case-sensitive name.
template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// An enum whose member names are compared, parsed or printed. Declare it once:
//   PELLAGON_NAMED_ENUM(ConfMatchEnum, (CLB, 1001), (MiPB, 1002), (MPB))
// Each item is (Name, value) or (Name) for "the previous value plus one". This declares
// `enum class ConfMatchEnum : int` and its value-to-name table, which every function below reads.
#define PELLAGON_NAMED_ENUM(Type, ...)                                                     \
    enum class Type : int { PELLAGON_FOR_EACH(PELLAGON_ENUM_MEMBER, Type, __VA_ARGS__) };  \
    inline std::span<const ::Pellagon::EnumEntry<Type>> PellagonEnumEntries(Type) {        \
        static constexpr ::Pellagon::EnumEntry<Type> entries[] = {                          \
            PELLAGON_FOR_EACH(PELLAGON_ENUM_ENTRY, Type, __VA_ARGS__)};                     \
        return entries;                                                                     \
    }                                                                                       \
    inline constexpr std::string_view PellagonEnumTypeName(Type) { return #Type; }

#define PELLAGON_ENUM_MEMBER(Type, item) PELLAGON_ENUM_MEMBER_I item,
#define PELLAGON_ENUM_MEMBER_I(name, ...) name __VA_OPT__(= __VA_ARGS__)
#define PELLAGON_ENUM_ENTRY(Type, item) PELLAGON_ENUM_ENTRY_I(Type, PELLAGON_ENUM_NAME item),
#define PELLAGON_ENUM_NAME(name, ...) name
#define PELLAGON_ENUM_ENTRY_I(Type, name) PELLAGON_ENUM_ENTRY_II(Type, name)
#define PELLAGON_ENUM_ENTRY_II(Type, name) {Type::name, #name}

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { PellagonEnumEntries(e); };

// Every enumerator in declaration order.
template <NamedEnum E>
std::span<const EnumEntry<E>> EnumEntries() {
    return PellagonEnumEntries(E{});
}

template <NamedEnum E>
std::optional<std::string_view> EnumTryName(E value) {
    for (const auto& entry : EnumEntries<E>())
        if (entry.value == value)
            return entry.name;
    return std::nullopt;
}

// The member's name; a value without a member prints as its number.
template <NamedEnum E>
std::string EnumToString(E value) {
    if (auto name = EnumTryName(value))
        return std::string(*name);
    return std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
bool EnumIsDefined(E value) {
    return EnumTryName(value).has_value();
}

// The member with exactly this name, or nullopt.
template <NamedEnum E>
std::optional<E> EnumTryParse(std::string_view name) {
    for (const auto& entry : EnumEntries<E>())
        if (entry.name == name)
            return entry.value;
    return std::nullopt;
}

// The member with exactly this name; throws std::invalid_argument naming the text otherwise.
template <NamedEnum E>
E EnumParse(std::string_view name) {
    if (auto value = EnumTryParse<E>(name))
        return *value;
    throw std::invalid_argument(
        fmt::format("'{}' is not a member of {}", name, PellagonEnumTypeName(E{})));
}

template <NamedEnum E>
constexpr int EnumValue(E value) {
    return static_cast<int>(value);
}

}  // namespace Pellagon

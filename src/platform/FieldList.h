#pragma once

#include "platform/Scene.h"

#include <nlohmann/json_fwd.hpp>

#include <fmt/format.h>

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Pellagon::Platform {

// The objects and components of a copied tree, each by its original.
struct CloneMap {
    std::unordered_map<const GameObject*, GameObject*> objects;
    std::unordered_map<const Component*, Component*> components;

    // The copy of what the reference points at when it lies in the copied tree, else the same.
    template <typename T>
    T* Map(T* original) const {
        if constexpr (std::is_same_v<std::remove_const_t<T>, GameObject>) {
            auto it = objects.find(original);
            return it == objects.end() ? original : it->second;
        } else {
            auto it = components.find(original);
            return it == components.end() ? original : static_cast<T*>(it->second);
        }
    }
};

// A reference field read from a template: the path is resolved from the template's root once the
// whole tree is built; set answers an error text when the node does not fit the field.
struct PendingReference {
    std::string field;
    std::string path;
    std::function<std::string(GameObject&)> set;
};

// The text of a JSON value, or none when it is not a text; the texts of a JSON list, or none
// when it is not a list of texts. They keep the full JSON header out of the codecs' includers.
std::optional<std::string> TextOf(const nlohmann::json& json);
std::optional<std::vector<std::string>> TextsOf(const nlohmann::json& json);

// How one member type is read from a template's JSON and copied into a clone. Read answers an
// error text (empty when the value was taken).
template <typename M, typename Enable = void>
struct FieldCodec;

// An enum reads and prints through the name table its header declares once:
//   constexpr auto EnumNames(Image::Type) { return std::array{std::pair{Image::Type::Simple, "Simple"}, ...}; }
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { EnumNames(e); };

template <NamedEnum E>
std::string_view EnumName(E value) {
    for (const auto& [v, name] : EnumNames(E{}))
        if (v == value)
            return name;
    return "?";
}

template <typename M>
struct FieldCodec<M, std::enable_if_t<NamedEnum<M>>> {
    static std::string Read(const nlohmann::json& json, M& value, std::vector<PendingReference>&, const std::string&) {
        std::optional<std::string> text = TextOf(json);
        if (!text)
            return "expects one of its names as a text";
        for (const auto& [v, name] : EnumNames(M{}))
            if (*text == name) {
                value = v;
                return {};
            }
        return fmt::format("has no value named '{}'", *text);
    }
    static void Copy(const M& from, M& to, const CloneMap&) { to = from; }
};

template <typename M>
struct PlainFieldCodec {
    static void Copy(const M& from, M& to, const CloneMap&) { to = from; }
};

template <>
struct FieldCodec<bool> : PlainFieldCodec<bool> {
    static std::string Read(const nlohmann::json& json, bool& value, std::vector<PendingReference>&,
                            const std::string&);
};

template <>
struct FieldCodec<int> : PlainFieldCodec<int> {
    static std::string Read(const nlohmann::json& json, int& value, std::vector<PendingReference>&,
                            const std::string&);
};

template <>
struct FieldCodec<float> : PlainFieldCodec<float> {
    static std::string Read(const nlohmann::json& json, float& value, std::vector<PendingReference>&,
                            const std::string&);
};

template <>
struct FieldCodec<std::string> : PlainFieldCodec<std::string> {
    static std::string Read(const nlohmann::json& json, std::string& value, std::vector<PendingReference>&,
                            const std::string&);
};

// A reference to an object of the same tree, or to the component T on it, given as a root path.
template <typename T>
concept NodeType = std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>;

template <NodeType T>
std::string SetReference(GameObject& node, T*& target) {
    if constexpr (std::is_same_v<T, GameObject>) {
        target = &node;
    } else {
        target = node.GetComponent<T>();
        if (target == nullptr)
            return "finds no component of the expected type there";
    }
    return {};
}

template <NodeType T>
struct FieldCodec<T*> {
    static std::string Read(const nlohmann::json& json, T*& value, std::vector<PendingReference>& refs,
                            const std::string& field) {
        std::optional<std::string> path = TextOf(json);
        if (!path)
            return "expects a path from the template's root";
        refs.push_back({field, std::move(*path), [&value](GameObject& node) { return SetReference(node, value); }});
        return {};
    }
    static void Copy(T* const& from, T*& to, const CloneMap& map) { to = map.Map(from); }
};

template <NodeType T>
struct FieldCodec<std::vector<T*>> {
    static std::string Read(const nlohmann::json& json, std::vector<T*>& value, std::vector<PendingReference>& refs,
                            const std::string& field) {
        std::optional<std::vector<std::string>> paths = TextsOf(json);
        if (!paths)
            return "expects a list of paths from the template's root";
        value.assign(paths->size(), nullptr);
        for (std::size_t i = 0; i < paths->size(); ++i)
            refs.push_back({fmt::format("{}[{}]", field, i), std::move((*paths)[i]),
                            [&value, i](GameObject& node) { return SetReference(node, value[i]); }});
        return {};
    }
    static void Copy(const std::vector<T*>& from, std::vector<T*>& to, const CloneMap& map) {
        to.clear();
        for (T* item : from)
            to.push_back(map.Map(item));
    }
};

// The fields one component type declares once, walked by the template loader, the clone and the
// bind check. Bound widgets are references whose path the type itself gives; a template cannot
// leave them out.
class FieldList {
public:
    struct Field {
        std::string name;
        std::function<std::string(Component&, const nlohmann::json&, std::vector<PendingReference>&)> read;
        std::function<void(const Component&, Component&, const CloneMap&)> copy;
        std::string boundPath;  // set for a bound widget
    };

    template <typename C, typename M>
    FieldList& Add(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<Component, C>);
        std::string fieldName = name;
        fields_.push_back({std::move(name),
                           [member, fieldName](Component& c, const nlohmann::json& json, std::vector<PendingReference>& refs) {
                               return FieldCodec<M>::Read(json, static_cast<C&>(c).*member, refs, fieldName);
                           },
                           [member](const Component& from, Component& to, const CloneMap& map) {
                               FieldCodec<M>::Copy(static_cast<const C&>(from).*member, static_cast<C&>(to).*member, map);
                           },
                           {}});
        return *this;
    }

    // A widget the component binds at path (from its template's root), by its member's type.
    template <typename C, NodeType T>
    FieldList& Bind(std::string path, T* C::*member) {
        Add(path, member);
        fields_.back().boundPath = std::move(path);
        return *this;
    }

    const std::vector<Field>& Fields() const { return fields_; }
    const Field* Find(std::string_view name) const {
        for (const auto& field : fields_)
            if (field.name == name && field.boundPath.empty())
                return &field;
        return nullptr;
    }
    void CopyAll(const Component& from, Component& to, const CloneMap& map) const {
        for (const auto& field : fields_)
            field.copy(from, to, map);
    }

private:
    std::vector<Field> fields_;
};

}  // namespace Pellagon::Platform

#pragma once

#include "platform/FieldList.h"
#include "platform/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace Pellagon::Platform {

// Component types by the name templates give them, each with the fields it declares once. A type
// declares them in a static DeclareFields(FieldList&); one without declares none.
class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        std::type_index type;
        std::function<std::shared_ptr<Component>()> create;
        FieldList fields;
    };

    // Registering a name again for the same type is harmless; for another type it throws.
    template <typename T>
    static void Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        FieldList fields;
        if constexpr (requires { T::DeclareFields(fields); })
            T::DeclareFields(fields);
        Add(Entry{std::move(name), std::type_index(typeid(T)), [] { return Component::Create<T>(); }, std::move(fields)});
    }

    static const Entry* Find(std::string_view name);
    static const Entry* Find(const Component& component);
    // The registered name of the component's type, else its C++ type name.
    static std::string TypeName(const Component& component);

private:
    static void Add(Entry entry);
};

}  // namespace Pellagon::Platform

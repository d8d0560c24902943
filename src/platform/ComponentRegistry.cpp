/*
 * Keeps one process-wide table of component types, found by registered name or by a component's
 * dynamic type. Add stores each entry once in a deque, and both indexes point into it, so entries
 * must never be removed while a pointer from Find may be in use.
 */
#include "platform/ComponentRegistry.h"

#include <fmt/format.h>

#include <deque>
#include <stdexcept>
#include <unordered_map>

namespace Pellagon::Platform {
namespace {

struct Registry {
    std::deque<ComponentRegistry::Entry> entries;  // stable addresses
    std::unordered_map<std::string, const ComponentRegistry::Entry*> byName;
    std::unordered_map<std::type_index, const ComponentRegistry::Entry*> byType;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void ComponentRegistry::Add(Entry entry) {
    Registry& registry = TheRegistry();
    if (auto it = registry.byName.find(entry.name); it != registry.byName.end()) {
        if (it->second->type != entry.type)
            throw std::logic_error(fmt::format("ComponentRegistry: '{}' is already the name of {}, not of {}",
                                               entry.name, it->second->type.name(), entry.type.name()));
        // The first entry stays, and the fields of the repeated one are dropped.
        return;
    }
    const Entry& added = registry.entries.emplace_back(std::move(entry));
    registry.byName.emplace(added.name, &added);
    // emplace keeps an existing key: a type registered as "A" and then "B" is found by both names,
    // but TypeName still gives "A".
    registry.byType.emplace(added.type, &added);
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
    auto& byName = TheRegistry().byName;
    auto it = byName.find(std::string(name));
    return it == byName.end() ? nullptr : it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const Component& component) {
    auto& byType = TheRegistry().byType;
    // typeid of a reference yields the object's most derived type, so an unregistered subclass
    // does not match its registered base.
    auto it = byType.find(std::type_index(typeid(component)));
    return it == byType.end() ? nullptr : it->second;
}

std::string ComponentRegistry::TypeName(const Component& component) {
    const Entry* entry = Find(component);
    return entry != nullptr ? entry->name : typeid(component).name();
}

}  // namespace Pellagon::Platform

#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "state/SaveCodec.h"

namespace Pellagon::Save {

// The saved form of a field typed with a polymorphic base (a competition, a main-screen message):
// [union key, record], the key always in the 5-byte int32 form. The kinds are registered with
// their keys at start-up by the subsystem that owns them. An absent reference, or an object of a
// kind without a key, is written as nil; a key without a kind is read as absent.
template <class Base>
class UnionTypes {
public:
    template <class Derived>
    static void Register(int key) {
        static_assert(std::is_base_of_v<Base, Derived>);
        std::lock_guard lock(State().mutex);
        State().keys[std::type_index(typeid(Derived))] = key;
        State().kinds[key] = Kind{
            [](Writer& w, const Base& value) { WriteValue(w, static_cast<const Derived&>(value)); },
            [](const Object& o) -> std::shared_ptr<Base> {
                auto value = std::make_shared<Derived>();
                ReadValue(o, *value);
                return value;
            }};
    }

    static void Write(Writer& w, const std::shared_ptr<Base>& value) {
        const Kind* kind = nullptr;
        int key = 0;
        if (value) {
            std::lock_guard lock(State().mutex);
            auto found = State().keys.find(std::type_index(typeid(*value)));
            if (found != State().keys.end()) {
                key = found->second;
                kind = &State().kinds.at(key);
            }
        }
        if (kind == nullptr) {
            w.Nil();
            return;
        }
        w.ArrayHead(2);
        w.pack_fix_int32(key);
        kind->write(w, *value);
    }

    static std::shared_ptr<Base> Read(const Object& o) {
        if (IsNil(o))
            return nullptr;
        if (o.type != msgpack::type::ARRAY || o.via.array.size != 2)
            throw SaveFormatError(fmt::format("{} union: expected an array of 2, found {}{}", Base::UnionName,
                                              KindOf(o),
                                              o.type == msgpack::type::ARRAY
                                                  ? fmt::format(" of {}", o.via.array.size)
                                                  : std::string()));
        int key = 0;
        try {
            ReadValue(o.via.array.ptr[0], key);
        } catch (const SaveFormatError& e) {
            throw SaveFormatError(fmt::format("{} union key: {}", Base::UnionName, e.what()));
        }
        const Kind* kind = nullptr;
        {
            std::lock_guard lock(State().mutex);
            auto found = State().kinds.find(key);
            if (found != State().kinds.end())
                kind = &found->second;
        }
        if (kind == nullptr || IsNil(o.via.array.ptr[1]))
            return nullptr;
        try {
            return kind->read(o.via.array.ptr[1]);
        } catch (const SaveFormatError& e) {
            throw SaveFormatError(fmt::format("{} kind {}: {}", Base::UnionName, key, e.what()));
        }
    }

private:
    struct Kind {
        std::function<void(Writer&, const Base&)> write;
        std::function<std::shared_ptr<Base>(const Object&)> read;
    };
    struct Registry {
        std::mutex mutex;
        std::unordered_map<std::type_index, int> keys;
        std::unordered_map<int, Kind> kinds;
    };
    static Registry& State() {
        static Registry registry;
        return registry;
    }
};

}  // namespace Pellagon::Save

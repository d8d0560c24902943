#pragma once

#include <fmt/format.h>

// The core of MessagePack only: its type adaptors (with Boost's) would reach every includer.
#include <msgpack/object.hpp>
#include <msgpack/pack.hpp>
#include <msgpack/unpack.hpp>

#include <array>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/util/OrderedMap.h"
#include "state/DateTicks.h"
#include "state/MsgPackGuard.h"
#include "state/SaveBuffer.h"
#include "state/SaveFormatError.h"
#include "state/SaveKeys.h"
#include "state/SaveWriter.h"

// The MessagePack layout of every saved value:
// - a record (declared with SAVE_KEYS) is an array whose element i is key i; retired keys are
//   nil; reading fills a default-constructed record, skips elements beyond its keys and leaves
//   keys missing from a shorter array at their defaults (a record may require a number of keys;
//   see SaveKeys.h);
// - integers and enums take the shortest integer form, floats the 32-bit form (a whole number
//   the integer form, as MessagePack's packer writes it), texts UTF-8;
// - lists are arrays, maps are maps in their enumeration order, an empty optional or an absent
//   record (a null pointer) is nil;
// - a date-time is the MessagePack timestamp extension in the shortest of its three forms;
// - a union base (a type with a UnionName, see UnionTypes.h) is [union key as int32, record].
// Every failure to read is a SaveFormatError naming the record and key where it happened.

namespace Pellagon::Save {

using Writer = SaveWriter;
using Object = msgpack::object;

template <class T>
struct Codec;

template <class T>
concept Record = requires(const T* p) { SaveLayoutOf(p); };

template <class T>
concept UnionBase = requires { T::UnionName; };

// The most bytes a value of T takes, when its type tells (numbers, flags, dates, and records and
// optionals of those); 0 when it has no bound (texts, lists, maps, unions). A codec with a bound
// also puts the value through a cursor (Put), so that a run of such values is written into room
// reserved once.
template <class T>
constexpr std::size_t MaxBytesOf() {
    if constexpr (requires { Codec<T>::MaxBytes; })
        return Codec<T>::MaxBytes;
    else
        return 0;
}

template <class T>
concept Bounded = MaxBytesOf<T>() > 0;

// Writes a bounded value on its own.
template <class T>
[[gnu::always_inline]] inline void WriteBounded(Writer& w, const T& value) {
    w.Commit(Codec<T>::Put(w.Reserve(Codec<T>::MaxBytes), value));
}

template <class T>
void WriteValue(Writer& w, const T& value) {
    Codec<T>::Write(w, value);
}

template <class T>
void ReadValue(const Object& o, T& value) {
    Codec<T>::Read(o, value);
}

std::string_view KindOf(const Object& o);

[[noreturn]] inline void Mismatch(std::string_view expected, const Object& o) {
    throw SaveFormatError(fmt::format("expected {}, found {}", expected, KindOf(o)));
}

inline bool IsNil(const Object& o) { return o.type == msgpack::type::NIL; }

// --- scalars -------------------------------------------------------------------------------

template <class T>
    requires std::integral<T> && (!std::same_as<T, bool>)
struct Codec<T> {
    static constexpr std::size_t MaxBytes = SaveWriter::NumberBytes;
    [[gnu::always_inline]] static char* Put(char* at, T v) {
        if constexpr (std::is_signed_v<T>)
            return SaveWriter::PutInt(at, v);
        else
            return SaveWriter::PutUint(at, v);
    }
    static void Write(Writer& w, T v) { WriteBounded(w, v); }
    static void Read(const Object& o, T& v) {
        if (o.type == msgpack::type::POSITIVE_INTEGER) {
            if (o.via.u64 > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                throw SaveFormatError(fmt::format("integer {} out of range", o.via.u64));
            v = static_cast<T>(o.via.u64);
        } else if (o.type == msgpack::type::NEGATIVE_INTEGER) {
            if constexpr (std::is_unsigned_v<T>)
                throw SaveFormatError(fmt::format("negative integer {} where none is allowed", o.via.i64));
            else if (o.via.i64 < static_cast<std::int64_t>(std::numeric_limits<T>::min()))
                throw SaveFormatError(fmt::format("integer {} out of range", o.via.i64));
            v = static_cast<T>(o.via.i64);
        } else {
            Mismatch("an integer", o);
        }
    }
};

template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    using Base = std::underlying_type_t<T>;
    static constexpr std::size_t MaxBytes = Codec<Base>::MaxBytes;
    [[gnu::always_inline]] static char* Put(char* at, T v) { return Codec<Base>::Put(at, static_cast<Base>(v)); }
    static void Write(Writer& w, T v) { WriteBounded(w, v); }
    static void Read(const Object& o, T& v) {
        Base raw{};
        Codec<Base>::Read(o, raw);
        v = static_cast<T>(raw);
    }
};

template <>
struct Codec<bool> {
    static constexpr std::size_t MaxBytes = 1;
    [[gnu::always_inline]] static char* Put(char* at, bool v) { return SaveWriter::PutFlag(at, v); }
    static void Write(Writer& w, bool v) { WriteBounded(w, v); }
    static void Read(const Object& o, bool& v) {
        if (o.type != msgpack::type::BOOLEAN)
            Mismatch("a flag", o);
        v = o.via.boolean;
    }
};

template <>
struct Codec<float> {
    static constexpr std::size_t MaxBytes = SaveWriter::NumberBytes;
    [[gnu::always_inline]] static char* Put(char* at, float v) { return SaveWriter::PutFloat(at, v); }
    static void Write(Writer& w, float v) { WriteBounded(w, v); }
    static void Read(const Object& o, float& v) {
        switch (o.type) {
        case msgpack::type::FLOAT32:
        case msgpack::type::FLOAT64: v = static_cast<float>(o.via.f64); return;
        case msgpack::type::POSITIVE_INTEGER: v = static_cast<float>(o.via.u64); return;
        case msgpack::type::NEGATIVE_INTEGER: v = static_cast<float>(o.via.i64); return;
        default: Mismatch("a number", o);
        }
    }
};

template <>
struct Codec<std::string> {
    static void Write(Writer& w, const std::string& v) { w.Text(v); }
    // nil reads as the empty text.
    static void Read(const Object& o, std::string& v) {
        if (IsNil(o)) {
            v.clear();
            return;
        }
        if (o.type != msgpack::type::STR)
            Mismatch("a text", o);
        v.assign(o.via.str.ptr, o.via.str.size);
    }
};

template <>
struct Codec<DateTicks> {
    static constexpr std::size_t MaxBytes = 15;  // the 12-byte timestamp and its head
    static char* Put(char* at, DateTicks v);
    static void Write(Writer& w, DateTicks v) { WriteBounded(w, v); }
    static void Read(const Object& o, DateTicks& v);
};

// The device calendar's date-time is saved as the same timestamp.
template <>
struct Codec<std::chrono::system_clock::time_point> {
    static constexpr std::size_t MaxBytes = Codec<DateTicks>::MaxBytes;
    static char* Put(char* at, std::chrono::system_clock::time_point v) {
        return Codec<DateTicks>::Put(at, DateTicks::FromTimePoint(v));
    }
    static void Write(Writer& w, std::chrono::system_clock::time_point v) { WriteBounded(w, v); }
    static void Read(const Object& o, std::chrono::system_clock::time_point& v);
};

// --- optional, containers, pairs ----------------------------------------------------------

template <class T>
struct Codec<std::optional<T>> {
    static constexpr std::size_t MaxBytes = MaxBytesOf<T>();  // nil's one byte fits any bound
    static char* Put(char* at, const std::optional<T>& v) {
        return v ? Codec<T>::Put(at, *v) : SaveWriter::PutNil(at);
    }
    static void Write(Writer& w, const std::optional<T>& v) {
        if (v)
            WriteValue(w, *v);
        else
            w.Nil();
    }
    static void Read(const Object& o, std::optional<T>& v) {
        if (IsNil(o)) {
            v.reset();
            return;
        }
        T value{};
        ReadValue(o, value);
        v = std::move(value);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Write(Writer& w, const std::vector<T>& v) {
        if constexpr (Bounded<T>) {
            char* at = w.Reserve(SaveWriter::HeadBytes + v.size() * MaxBytesOf<T>());
            at = SaveWriter::PutArrayHead(at, static_cast<std::uint32_t>(v.size()));
            for (const auto& item : v)
                at = Codec<T>::Put(at, item);
            w.Commit(at);
        } else {
            w.ArrayHead(static_cast<std::uint32_t>(v.size()));
            for (const auto& item : v)
                WriteValue(w, item);
        }
    }
    // nil reads as an empty list.
    static void Read(const Object& o, std::vector<T>& v) {
        v.clear();
        if (IsNil(o))
            return;
        if (o.type != msgpack::type::ARRAY)
            Mismatch("a list", o);
        v.reserve(o.via.array.size);
        for (std::uint32_t i = 0; i < o.via.array.size; ++i) {
            T item{};
            try {
                ReadValue(o.via.array.ptr[i], item);
            } catch (const SaveFormatError& e) {
                throw SaveFormatError(fmt::format("item {}: {}", i, e.what()));
            }
            v.push_back(std::move(item));
        }
    }
};

// Records held by pointer lie all over the heap, and a save reads thousands of them in a row (a
// season's player lines): the one a few entries on is fetched while this one is written.
template <class Iterator>
[[gnu::always_inline]] inline void FetchAhead(Iterator at, Iterator end) {
    constexpr std::ptrdiff_t Ahead = 4;
    if constexpr (requires { at->second.get(); })
        if (end - at > Ahead)
            __builtin_prefetch((at + Ahead)->second.get());
}

template <class K, class V, class H>
struct Codec<OrderedMap<K, V, H>> {
    static void Write(Writer& w, const OrderedMap<K, V, H>& v) {
        if constexpr (Bounded<K> && Bounded<V>) {
            char* at = w.Reserve(SaveWriter::HeadBytes + v.size() * (MaxBytesOf<K>() + MaxBytesOf<V>()));
            at = SaveWriter::PutMapHead(at, static_cast<std::uint32_t>(v.size()));
            for (auto entry = v.begin(); entry != v.end(); ++entry) {
                FetchAhead(entry, v.end());
                at = Codec<V>::Put(Codec<K>::Put(at, entry->first), entry->second);
            }
            w.Commit(at);
        } else {
            w.MapHead(static_cast<std::uint32_t>(v.size()));
            for (auto entry = v.begin(); entry != v.end(); ++entry) {
                FetchAhead(entry, v.end());
                WriteValue(w, entry->first);
                WriteValue(w, entry->second);
            }
        }
    }
    // nil reads as an empty map; a repeated key keeps its first place and its last value.
    static void Read(const Object& o, OrderedMap<K, V, H>& v) {
        v.clear();
        if (IsNil(o))
            return;
        if (o.type != msgpack::type::MAP)
            Mismatch("a map", o);
        for (std::uint32_t i = 0; i < o.via.map.size; ++i) {
            K key{};
            ReadValue(o.via.map.ptr[i].key, key);
            V value{};
            ReadValue(o.via.map.ptr[i].val, value);
            v.Set(key, std::move(value));
        }
    }
};

// Pairs and triples are arrays of exactly their size.
template <class... T>
struct Codec<std::tuple<T...>> {
    static void Write(Writer& w, const std::tuple<T...>& v) {
        w.ArrayHead(sizeof...(T));
        std::apply([&](const auto&... item) { (WriteValue(w, item), ...); }, v);
    }
    static void Read(const Object& o, std::tuple<T...>& v) {
        if (o.type != msgpack::type::ARRAY || o.via.array.size != sizeof...(T))
            Mismatch(fmt::format("an array of {}", sizeof...(T)), o);
        std::apply(
            [&](auto&... item) {
                std::uint32_t i = 0;
                (ReadValue(o.via.array.ptr[i++], item), ...);
            },
            v);
    }
};

template <class A, class B>
struct Codec<std::pair<A, B>> {
    static void Write(Writer& w, const std::pair<A, B>& v) {
        w.ArrayHead(2);
        WriteValue(w, v.first);
        WriteValue(w, v.second);
    }
    static void Read(const Object& o, std::pair<A, B>& v) {
        if (o.type != msgpack::type::ARRAY || o.via.array.size != 2)
            Mismatch("an array of 2", o);
        ReadValue(o.via.array.ptr[0], v.first);
        ReadValue(o.via.array.ptr[1], v.second);
    }
};

// --- records -------------------------------------------------------------------------------

// A record may ask for nil to be an error instead of its default (the saved date does).
template <class T>
concept NilIsError = requires { requires T::SaveNilIsError; };

template <int N, class Owner, class Member>
constexpr std::size_t KeyBound(const Key<N, Owner, Member>&) {
    return MaxBytesOf<Member>();
}
template <int N>
constexpr std::size_t KeyBound(const Retired<N>&) {
    return 1;
}

template <Record T>
struct Codec<T> {
    static constexpr auto Layout = SaveLayoutOf(static_cast<const T*>(nullptr));
    static constexpr std::size_t KeyCount = std::tuple_size_v<std::remove_const_t<decltype(Layout)>>;
    static constexpr std::array<std::size_t, KeyCount> KeyBounds =
        std::apply([](const auto&... key) { return std::array<std::size_t, KeyCount>{KeyBound(key)...}; }, Layout);
    // A record whose keys are all bounded is bounded itself.
    static constexpr std::size_t MaxBytes = [] {
        std::size_t sum = SaveWriter::HeadBytes;
        for (std::size_t bound : KeyBounds) {
            if (bound == 0)
                return std::size_t{0};
            sum += bound;
        }
        return sum;
    }();

    static void Write(Writer& w, const T& v) {
        if constexpr (MaxBytes > 0) {
            WriteBounded(w, v);
        } else {
            w.ArrayHead(static_cast<std::uint32_t>(KeyCount));
            WriteFrom<0>(w, v);
        }
    }

    static char* Put(char* at, const T& v) {
        return PutKeys<0, KeyCount>(SaveWriter::PutArrayHead(at, static_cast<std::uint32_t>(KeyCount)), v);
    }

    static void Read(const Object& o, T& v) {
        if (IsNil(o)) {
            if constexpr (NilIsError<T>)
                throw SaveFormatError(fmt::format("{}: nil where a value is required", Name()));
            v = T{};
            return;
        }
        if (o.type != msgpack::type::ARRAY)
            throw SaveFormatError(fmt::format("{}: expected an array, found {}", Name(), KindOf(o)));
        if constexpr (requires { SaveRequiredKeysOf(static_cast<const T*>(nullptr)); }) {
            constexpr std::size_t required = SaveRequiredKeysOf(static_cast<const T*>(nullptr));
            static_assert(required <= KeyCount);
            if (o.via.array.size < required)
                throw SaveFormatError(
                    fmt::format("{}: {} keys where at least {} are required", Name(), o.via.array.size, required));
        }
        T fresh{};
        ReadKeys(o.via.array, fresh, std::make_index_sequence<KeyCount>{});
        if constexpr (requires { AfterLoad(fresh, std::size_t{}); })
            AfterLoad(fresh, static_cast<std::size_t>(o.via.array.size));
        v = std::move(fresh);
    }

    static constexpr const char* Name() { return SaveNameOf(static_cast<const T*>(nullptr)); }

private:
    // The keys from I on: each run of bounded keys into room reserved once, the others one by one.
    template <std::size_t I>
    static void WriteFrom(Writer& w, const T& v) {
        if constexpr (I < KeyCount) {
            if constexpr (KeyBounds[I] == 0) {
                WriteKey(w, v, std::get<I>(Layout));
                WriteFrom<I + 1>(w, v);
            } else {
                constexpr std::size_t end = RunEnd(I);
                w.Commit(PutKeys<I, end>(w.Reserve(RunBytes(I, end)), v));
                WriteFrom<end>(w, v);
            }
        }
    }
    static constexpr std::size_t RunEnd(std::size_t i) {
        while (i < KeyCount && KeyBounds[i] > 0)
            ++i;
        return i;
    }
    static constexpr std::size_t RunBytes(std::size_t from, std::size_t to) {
        std::size_t sum = 0;
        for (std::size_t i = from; i < to; ++i)
            sum += KeyBounds[i];
        return sum;
    }

    template <std::size_t From, std::size_t To>
    static char* PutKeys(char* at, const T& v) {
        [&]<std::size_t... J>(std::index_sequence<J...>) {
            ((at = PutKey(at, v, std::get<From + J>(Layout))), ...);
        }(std::make_index_sequence<To - From>{});
        return at;
    }
    template <int N, class Owner, class Member>
    static char* PutKey(char* at, const T& v, const Key<N, Owner, Member>& key) {
        return Codec<Member>::Put(at, v.*key.member);
    }
    template <int N>
    static char* PutKey(char* at, const T&, const Retired<N>&) {
        return SaveWriter::PutNil(at);
    }

    template <int N, class Owner, class Member>
    static void WriteKey(Writer& w, const T& v, const Key<N, Owner, Member>& key) {
        WriteValue(w, v.*key.member);
    }
    template <int N>
    static void WriteKey(Writer& w, const T&, const Retired<N>&) {
        w.Nil();
    }

    template <std::size_t... I>
    static void ReadKeys(const msgpack::object_array& array, T& v, std::index_sequence<I...>) {
        ((I < array.size ? ReadKey(array.ptr[I], v, std::get<I>(Layout)) : void()), ...);
    }
    template <int N, class Owner, class Member>
    static void ReadKey(const Object& o, T& v, const Key<N, Owner, Member>& key) {
        try {
            ReadValue(o, v.*key.member);
        } catch (const SaveFormatError& e) {
            throw SaveFormatError(fmt::format("{} key {}: {}", Name(), N, e.what()));
        }
    }
    template <int N>
    static void ReadKey(const Object&, T&, const Retired<N>&) {}
};

template <class T>
class UnionTypes;

template <class T>
struct Codec<std::shared_ptr<T>> {
    static constexpr std::size_t MaxBytes = [] {
        if constexpr (UnionBase<T>)
            return std::size_t{0};
        else
            return MaxBytesOf<T>();
    }();
    static char* Put(char* at, const std::shared_ptr<T>& v) {
        return v ? Codec<T>::Put(at, *v) : SaveWriter::PutNil(at);
    }
    static void Write(Writer& w, const std::shared_ptr<T>& v) {
        if constexpr (UnionBase<T>) {
            UnionTypes<T>::Write(w, v);
        } else if (v) {
            WriteValue(w, *v);
        } else {
            w.Nil();
        }
    }
    static void Read(const Object& o, std::shared_ptr<T>& v) {
        if constexpr (UnionBase<T>) {
            v = UnionTypes<T>::Read(o);
        } else if (IsNil(o)) {
            v.reset();
        } else {
            auto fresh = std::make_shared<T>();
            ReadValue(o, *fresh);
            v = std::move(fresh);
        }
    }
};

// --- whole values --------------------------------------------------------------------------

// Appends the value's bytes to what the buffer holds.
template <class T>
void EncodeInto(SaveBuffer& buffer, const T& value) {
    Writer w(buffer);
    WriteValue(w, value);
}

template <class T>
std::string Encode(const T& value) {
    SaveBuffer buffer;
    EncodeInto(buffer, value);
    return std::string(buffer.View());
}

// Parses the first MessagePack value of `bytes` (what follows it is ignored). The value's bytes
// are checked before anything is built from them (MsgPackGuard).
msgpack::object_handle ParseFirstValue(std::string_view bytes);

template <class T>
T Decode(std::string_view bytes) {
    msgpack::object_handle handle = ParseFirstValue(bytes);
    T value{};
    ReadValue(handle.get(), value);
    return value;
}

}  // namespace Pellagon::Save

#pragma once

#include <cstddef>
#include <tuple>
#include <utility>

// Each saved record declares its key numbers once, right after the type, in the type's own
// namespace:
//
//     SAVE_KEYS(ClubData,
//         KEY(0, ClubId),
//         RETIRED(1),            // was the old rank; never reuse
//         KEY(2, TargetId));
//
// The MessagePack writer and reader both walk this one table (SaveCodec.h), so a save and a load
// can never drift apart. Keys must run 0, 1, 2, ... without a gap; the compiler checks it.
//
// A record that has a file of its own also says what a file of it cannot do without:
//
//     SAVE_REQUIRED_KEYS(RoleData, 13);   // an array shorter than this does not decode
//     std::string LoadProblem(const RoleData& role);   // "" when its values make sense
//
// A longer array that stops short of the last key is an older layout: its missing keys keep
// their defaults. A file whose record has a LoadProblem is damaged (RecordUtil::LoadData).

namespace Pellagon::Save {

template <int N, class Owner, class Member>
struct Key {
    static constexpr int Number = N;
    Member Owner::*member;
};

// A key the record no longer uses: written as nil, skipped when read.
template <int N>
struct Retired {
    static constexpr int Number = N;
};

template <int N, class Owner, class Member>
constexpr Key<N, Owner, Member> MakeKey(Member Owner::*member) {
    return {member};
}

template <class Layout, std::size_t... I>
constexpr bool KeysRunInOrder(std::index_sequence<I...>) {
    return ((std::tuple_element_t<I, Layout>::Number == static_cast<int>(I)) && ...);
}

template <class Layout>
constexpr bool KeysRunInOrder() {
    return KeysRunInOrder<Layout>(std::make_index_sequence<std::tuple_size_v<Layout>>{});
}

}  // namespace Pellagon::Save

#define SAVE_KEYS(Type, ...)                                                                   \
    inline constexpr auto SaveLayoutOf(const Type*) {                                          \
        using SaveSelf = Type;                                                                 \
        return std::make_tuple(__VA_ARGS__);                                                   \
    }                                                                                          \
    inline constexpr const char* SaveNameOf(const Type*) { return #Type; }                     \
    static_assert(::Pellagon::Save::KeysRunInOrder<decltype(SaveLayoutOf(                      \
                      static_cast<const Type*>(nullptr)))>(),                                  \
                  #Type ": saved keys must run 0, 1, 2, ... without a gap")

#define KEY(n, member) ::Pellagon::Save::MakeKey<n>(&SaveSelf::member)
#define RETIRED(n) ::Pellagon::Save::Retired<n> {}

#define SAVE_REQUIRED_KEYS(Type, n) \
    inline constexpr std::size_t SaveRequiredKeysOf(const Type*) { return n; }

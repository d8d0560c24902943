#include "state/MatchKinds.h"

#include <array>
#include <mutex>
#include <stdexcept>

#include <fmt/format.h>

namespace Pellagon {
namespace {

struct KindPair {
    ConfMatchEnum matchId;
    int stage;
};

constexpr std::array<KindPair, 8> KindPairs{{
    {ConfMatchEnum::CLB, 1},
    {ConfMatchEnum::CLB, 2},
    {ConfMatchEnum::MiPB, 1},
    {ConfMatchEnum::MiPB, 2},
    {ConfMatchEnum::MPB, 1},
    {ConfMatchEnum::MPB, 2},
    {ConfMatchEnum::CBC, 1},
    {ConfMatchEnum::WBC, 1},
}};

struct Makers {
    std::mutex mutex;
    std::array<std::shared_ptr<MatchBase> (*)(ConfMatchEnum, int, int), KindPairs.size()> makers{};
};

Makers& Registry() {
    static Makers registry;
    return registry;
}

}  // namespace

std::optional<int> MatchKinds::KindKey(ConfMatchEnum matchId, int stage) {
    for (std::size_t key = 0; key < KindPairs.size(); ++key)
        if (KindPairs[key].matchId == matchId && KindPairs[key].stage == stage)
            return static_cast<int>(key);
    return std::nullopt;
}

void MatchKinds::SetMaker(int unionKey, Maker maker) {
    if (unionKey < 0 || unionKey >= static_cast<int>(KindPairs.size()))
        throw std::logic_error(fmt::format("MatchKinds: union key {} is no competition kind", unionKey));
    std::lock_guard lock(Registry().mutex);
    Registry().makers[static_cast<std::size_t>(unionKey)] = maker;
}

std::shared_ptr<MatchBase> MatchKinds::Make(int unionKey, ConfMatchEnum matchId, int stage, int division) {
    Maker maker = nullptr;
    if (unionKey >= 0 && unionKey < static_cast<int>(KindPairs.size())) {
        std::lock_guard lock(Registry().mutex);
        maker = Registry().makers[static_cast<std::size_t>(unionKey)];
    }
    if (maker == nullptr)
        throw std::logic_error(fmt::format(
            "MatchKinds: no competition kind is registered for union key {} (the competitions register theirs "
            "at start-up)",
            unionKey));
    return maker(matchId, stage, division);
}

}  // namespace Pellagon

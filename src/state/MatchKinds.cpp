/*
 * Finds the union key of a competition id and stage by searching a fixed table, where the position
 * of a pair is its key.
 */
#include "state/MatchKinds.h"

#include <array>

namespace Pellagon {
namespace {

struct KindPair {
    ConfMatchEnum matchId;
    int stage;
};

// The order is part of the save format: moving a pair changes its key, so new kinds belong at the
// end, with Count raised.
constexpr std::array<KindPair, MatchKinds::Count> KindPairs{{
    {ConfMatchEnum::CLB, 1},
    {ConfMatchEnum::CLB, 2},
    {ConfMatchEnum::MiPB, 1},
    {ConfMatchEnum::MiPB, 2},
    {ConfMatchEnum::MPB, 1},
    {ConfMatchEnum::MPB, 2},
    {ConfMatchEnum::CBC, 1},
    {ConfMatchEnum::WBC, 1},
}};

}  // namespace

std::optional<int> MatchKinds::KindKey(ConfMatchEnum matchId, int stage) {
    for (std::size_t key = 0; key < KindPairs.size(); ++key)
        if (KindPairs[key].matchId == matchId && KindPairs[key].stage == stage)
            return static_cast<int>(key);
    return std::nullopt;
}

}  // namespace Pellagon

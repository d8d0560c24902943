#pragma once

#include <optional>

#include "foundation/config/enums/ConfMatchEnum.h"

namespace Pellagon {

// The eight kinds of competition. The competitions make each kind under its union key, through
// the MatchKinds port; the key serves the save files and the competitions record, which builds a
// kind for a (competition id, stage) pair without knowing the kinds' classes.
//
//   key  competition  stage      key  competition  stage
//    0   CLB          1           4   MPB          1
//    1   CLB          2           5   MPB          2
//    2   MiPB         1           6   CBC          1
//    3   MiPB         2           7   WBC          1
class MatchKinds {
public:
    static constexpr int Count = 8;

    // The union key of the kind the pair builds; nullopt for any other pair.
    static std::optional<int> KindKey(ConfMatchEnum matchId, int stage);
};

}  // namespace Pellagon

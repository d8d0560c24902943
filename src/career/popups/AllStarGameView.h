#pragma once

#include <cstddef>

#include "career/results/AllStarResult.h"
#include "state/dtos/AllStarUIDto.h"

namespace Pellagon {

// What the All-Star game screen plays, built from the game's result: two face-offs (AL bats, then
// NL), each the batting side's line-up with its scorers and the fielding side's defence; the final
// score cells and the MVP card. Every build draws its scorers and defences anew.
class AllStarGameView {
public:
    static constexpr std::size_t LineUpSize = 10;
    static constexpr std::size_t DefenceSize = 9;

    static DTOs::AllStarUIDto Build(const AllStarResult& result);
};

}  // namespace Pellagon

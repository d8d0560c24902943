#pragma once

#include <memory>

#include "career/results/HomeRunPlayer.h"

namespace Pellagon {

// One pairing of the home-run derby, decided when it is built.
class HomeRunVs {
public:
    std::shared_ptr<HomeRunPlayer> PlayerA;
    std::shared_ptr<HomeRunPlayer> PlayerB;
    std::shared_ptr<HomeRunPlayer> Winner;
    int Round = 0;

    HomeRunVs() = default;
    // Both draw 10 to 29 home runs for the round, a first, added to their totals. On a level draw a
    // gets one more for the round only. The one with more wins and goes a round further.
    HomeRunVs(int round, std::shared_ptr<HomeRunPlayer> a, std::shared_ptr<HomeRunPlayer> b);

    const std::shared_ptr<HomeRunPlayer>& GetWinner() const { return Winner; }
};

}  // namespace Pellagon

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

    const std::shared_ptr<HomeRunPlayer>& GetWinner() const { return Winner; }
};

}  // namespace Pellagon

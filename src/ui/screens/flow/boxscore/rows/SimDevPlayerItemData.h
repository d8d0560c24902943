#pragma once

#include "sim/PlayerGameSim.h"
#include "ui/shell/list/MyListViewItemDataBase.h"

namespace Pellagon {

// One roster row of the step-by-step view: a player, whether he is in the game now and his
// batting order there (-1 when not in it).
struct SimDevPlayerItemData : MyListViewItemDataBase {
    int Index = 0;
    Sim::PlayerPtr Player;
    bool InGame = false;
    int BattingOrder = -1;

    SimDevPlayerItemData(int index, Sim::PlayerPtr player, bool inGame, int battingOrder)
        : Index(index), Player(std::move(player)), InGame(inGame), BattingOrder(battingOrder) {}
};

}  // namespace Pellagon

#pragma once

#include "career/IGameManager.h"

namespace Pellagon {

// The facade through which screens and services reach the game-logic managers.
class GameLogic {
public:
    class GameManager;

    static IGameManager& GameMgr();
};

}  // namespace Pellagon

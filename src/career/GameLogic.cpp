#include "career/GameLogic.h"

#include "career/GameManager.h"

namespace Pellagon {

IGameManager& GameLogic::GameMgr() { return GameLogic::GameManager::Instance(); }

}  // namespace Pellagon

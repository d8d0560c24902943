#pragma once

#include "career/GameLogic.h"
#include "career/IGameManager.h"
#include "foundation/core/Singleton.h"

#include <mutex>
#include <string>

namespace Pellagon {

// The game-logic manager of the account (not the scene object of the same short name). Called from
// the main thread and the event-log sender, so the cached id is guarded.
class GameLogic::GameManager : public IGameManager, public Singleton<GameLogic::GameManager> {
public:
    // A newly made id is reported to the EventLog port as a registration.
    std::string GetUuid() override;

private:
    friend class Singleton<GameLogic::GameManager>;
    GameManager() = default;

    std::mutex mutex_;
    std::string uuid_;
};

}  // namespace Pellagon

#pragma once

#include <string>

namespace Pellagon {

// The account-wide game logic. Only the user id is here so far; the role ids, the team win records
// and the review counter arrive with the career logic.
class IGameManager {
public:
    virtual ~IGameManager() = default;
    // The device's user id: the known one, else the one in the settings store, else a new GUID
    // that is stored there and reported as a registration.
    virtual std::string GetUuid() = 0;
};

}  // namespace Pellagon

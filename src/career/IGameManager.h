#pragma once

#include <memory>
#include <string>

#include "competitions/CompetitionsPorts.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "state/TeamWinData.h"

namespace Pellagon {

// The account-wide game logic: the device's user id, the role ids and slots, the team win records
// and the review counter (a game's win or loss comes through the competitions' port).
class IGameManager : public ITeamWinHistory {
public:
    virtual ~IGameManager() = default;

    // The device's user id: the known one, else the one in the settings store, else a new GUID
    // that is stored there and reported as a registration.
    virtual std::string GetUuid() = 0;
    virtual void UnlockByVideo() = 0;
    virtual int GenerateId() = 0;
    virtual void AddPlayerId(int roleId) = 0;
    // nullptr when the account has no such record.
    virtual std::shared_ptr<Data::TeamWinData> FindTeamWinData(ConfMatchEnum leagueLevel, int year, int teamCode) = 0;
    virtual float GetTeamGB(ConfMatchEnum leagueLevel, int year, int teamCode) = 0;
    virtual bool HasOpenedReviewRate() = 0;
    virtual void SaveOpenedReviewRate(int addon) = 0;
};

}  // namespace Pellagon

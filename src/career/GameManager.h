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
    // The account record is saved by every change but GenerateId's (role creation saves it).
    void UnlockByVideo() override;
    int GenerateId() override;
    void AddPlayerId(int roleId) override;
    std::shared_ptr<Data::TeamWinData> FindTeamWinData(ConfMatchEnum leagueLevel, int year, int teamCode) override;
    float GetTeamGB(ConfMatchEnum leagueLevel, int year, int teamCode) override;
    // Leagues only; a national tournament's game changes nothing.
    void UpdateTeamWinDataByYear(ConfMatchEnum matchId, int year, ConfTeamEnum teamCode, bool winOrLose) override;
    // The review prompt's counter in the settings store is above 1.
    bool HasOpenedReviewRate() override;
    void SaveOpenedReviewRate(int addon) override;

    // Kept in the account in memory; it reaches the file with the account's next save.
    void UpdateLastPlayId(int roleId);
    // The first remaining role becomes the last played one (0 when none is left).
    void DeletePlayId(int roleId);

private:
    friend class Singleton<GameLogic::GameManager>;
    GameManager() = default;

    std::mutex mutex_;
    std::string uuid_;
};

}  // namespace Pellagon

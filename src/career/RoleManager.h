#pragma once

#include <memory>
#include <string>

#include "career/GameLogic.h"
#include "career/RoleSteps.h"
#include "foundation/core/Singleton.h"
#include "career/IRoleManager.h"

namespace Pellagon {

// The life of a role outside its games: made, logged in and deleted; its calendar and age moved
// on; the weekly salary and the daily upkeep; free experience shared out; the recoveries. It keeps
// no state: everything lives in the loaded role's records and the account. The calendar and upkeep
// run on the round's worker thread and save nothing; the rest runs on the main thread between
// rounds.
class GameLogic::RoleManager : public IRoleManager, public Singleton<GameLogic::RoleManager> {
public:
    // A role whose career file is missing or does not decode is not loaded: the error names the
    // role and the file, the player is told, the current role and the last played one stay as they
    // were. Logging in writes nothing: the last played id is saved with the next save.
    void LoginRole(int roleId) override;
    void DeleteRole(int roleId) override;
    void AddGameDay(int days) override;
    // An error, and nothing paid, without a running contract.
    void WeeklyRefresh() override;
    void DailyRefresh() override;
    // All or nothing: a step that fails leaves no role behind (nothing saved, no summary listed,
    // no id added to the account) and reaches the caller.
    int CreateRole(std::string name, int startRoleId, Sim::Position pos, ConfCountryEnum country,
                   ConfTeamEnum clubId, PlayerDuty duty) override;
    void SetBatterPosition(Sim::Position pos) override;
    int AssignExp(int abilityId) override;
    bool HasExpAssignTimes() override;
    void ForgoExpAssignTimes() override;
    int GetFreeExp() override;
    int GetEnergy() override;
    void RecoverFullEnergy() override;
    // The rewarded-video recoveries: a grant that arrives while a round runs waits at the round's
    // gate and is made once after the hand-off.
    void AdRecoverEnergy() override;
    void AdRecoverInjury() override;
    void AdRecoverStatus() override;
    void AdRecoverFatigue() override;
    void ModifyStatusValue(int addOn) override;
    void RecoverStatus(RoleStatus toStatus) override;
    void AddSingleMvp() override;
    void TryDoPotentialData() override;

    // Energy added and kept within 0..200; the career file is saved.
    void UpdateEnergy(int addVal);

    // Test seam: the steps every later call takes; nullptr gives the game's own back.
    static void UseSteps(std::shared_ptr<RoleSteps> steps);

private:
    friend class Singleton<GameLogic::RoleManager>;
    RoleManager() = default;

    int BuildRole(int roleId, const std::string& name, int startRoleId, Sim::Position pos, ConfCountryEnum country,
                  ConfTeamEnum clubId, PlayerDuty duty);
    static std::shared_ptr<RoleSteps> Steps();
};

}  // namespace Pellagon

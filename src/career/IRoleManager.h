#pragma once

#include <string>

#include "foundation/config/enums/ConfCountryEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/config/enums/PlayerDuty.h"
#include "foundation/config/enums/Position.h"
#include "state/rules/GameUtil.h"

namespace Pellagon {

// The role manager of the career logic: roles made, logged in and deleted; the calendar moved on
// day by day with the weekly and daily upkeep; energy, condition, injury and fatigue recoveries.
class IRoleManager {
public:
    virtual ~IRoleManager() = default;

    virtual void LoginRole(int roleId) = 0;
    virtual void DeleteRole(int roleId) = 0;
    virtual void AddGameDay(int days) = 0;
    virtual void WeeklyRefresh() = 0;
    virtual void DailyRefresh() = 0;
    virtual int CreateRole(std::string name, int startRoleId, Sim::Position pos, ConfCountryEnum country,
                           ConfTeamEnum clubId, PlayerDuty duty) = 0;
    virtual void SetBatterPosition(Sim::Position pos) = 0;
    virtual int AssignExp(int abilityId) = 0;
    virtual bool HasExpAssignTimes() = 0;
    // Gives up the allotments left; the free experience stays for a later game's allotments.
    virtual void ForgoExpAssignTimes() = 0;
    virtual int GetFreeExp() = 0;
    virtual int GetEnergy() = 0;
    virtual void RecoverFullEnergy() = 0;
    virtual void AdRecoverEnergy() = 0;
    virtual void AdRecoverInjury() = 0;
    virtual void AdRecoverStatus() = 0;
    virtual void AdRecoverFatigue() = 0;
    virtual void ModifyStatusValue(int addOn) = 0;
    virtual void RecoverStatus(RoleStatus toStatus) = 0;
    virtual void AddSingleMvp() = 0;
    // Applies a pending promotion to the role's next league and club.
    virtual void TryDoPotentialData() = 0;
};

}  // namespace Pellagon

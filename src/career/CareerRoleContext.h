#pragma once

#include "sim/SimPorts.h"

namespace Pellagon {

// What a simulated game reads of the loaded role's career: its abilities' lift, fatigue, side and whether its league bars drawn games. While no role is loaded it answers as no
// role: every factor 0, no club, draws allowed.
class CareerRoleContext final : public Sim::RoleContext {
public:
    float AbilityToBattleAttrFactor(Sim::SingleAttribute attribute) const override;
    float Fatigue() const override;
    int PlayerSide(int competitionId) const override;
    bool DisallowMatchDraw() const override;
};

}  // namespace Pellagon

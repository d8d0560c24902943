#pragma once

#include <memory>

#include "sim/FactorConst.h"

namespace Pellagon::Sim {

// What a simulated game reads of the current role's career. The career layer installs its own;
// until it does (and in tests that install none) there is no role: every factor is 0, the role
// has no club, and draws are allowed.
class RoleContext {
public:
    virtual ~RoleContext() = default;

    // 0..0.3: how much the role's abilities lift one battle attribute of his simulated player.
    virtual float AbilityToBattleAttrFactor(SingleAttribute attribute) const = 0;
    // The role's pitcher fatigue.
    virtual float Fatigue() const = 0;
    // The role's club (ConfTeamEnum value) and national team, 0 when none.
    virtual int ClubId() const = 0;
    virtual int NationalTeamId() const = 0;
    // True when the role's league bars drawn games (they go to a shoot-out).
    virtual bool DisallowMatchDraw() const = 0;

    static std::shared_ptr<const RoleContext> Current();
    // nullptr restores the no-role context.
    static void Install(std::shared_ptr<const RoleContext> context);
};

}  // namespace Pellagon::Sim

#pragma once

#include <string_view>

#include "foundation/core/Port.h"
#include "sim/FactorConst.h"

// The doors of the match simulation to the career logic above it. The executable's wiring fills
// every port at start-up; tests fill them with the doubles of tests/fakes.
namespace Pellagon::Sim {

// What a simulated game reads of the current role's career. While no role plays, every factor is
// 0, the role has no club, and draws are allowed.
class RoleContext {
public:
    virtual ~RoleContext() = default;

    // 0..0.3: how much the role's abilities lift one battle attribute of his simulated player.
    virtual float AbilityToBattleAttrFactor(SingleAttribute attribute) const = 0;
    // The role's pitcher fatigue.
    virtual float Fatigue() const = 0;
    // The team (ConfTeamEnum value) the role plays for in the competition (ConfMatchEnum value):
    // its club in a league, its national team in a national tournament; 0 when none.
    virtual int PlayerSide(int competitionId) const = 0;
    // True when the role's league bars drawn games (they go to a shoot-out).
    virtual bool DisallowMatchDraw() const = 0;
};

// The effects of one finished game on the role's career: the single-game MVP with its honour and
// message, the winning pitcher's season win, and the achievement progress. A game applies them
// once, for the run its caller keeps (GameSim::ApplyCareerEffects). The season's wins honour is
// the season close's, not a game's.
class CareerEffects {
public:
    virtual ~CareerEffects() = default;

    // The achievement manager: a trigger's progress (saveMax keeps the best value).
    virtual void UpdateProgress(int triggerId, int deltaValue, bool saveMax) = 0;
    // The honour manager: complete MATCH_MVP once.
    virtual void GetSingleMvp() = 0;
    // The role manager: one more single-game MVP in this year's record.
    virtual void AddSingleMvp() = 0;
    // The role summary: add to a season statistic (ConfRoleStatEnum) of this year.
    virtual void AddSeasonStatData(int statId, int value) = 0;
    // The message factory: the single-game MVP message.
    virtual void CreateBattleMvpMessage() = 0;
};

}  // namespace Pellagon::Sim

namespace Pellagon::SimPorts {

inline constexpr std::string_view Layer = "sim";

inline Port<Sim::RoleContext> Role{Layer, "Role"};
inline Port<Sim::CareerEffects> CareerEffects{Layer, "CareerEffects"};

}  // namespace Pellagon::SimPorts

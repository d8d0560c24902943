#pragma once

#include <optional>
#include <vector>

#include "foundation/config/enums/ConfArmorEnum.h"
#include "foundation/config/enums/ConfPitchBallEnum.h"
#include "foundation/core/Singleton.h"
#include "sim/DoClutchResult.h"
#include "state/ItemData.h"

namespace Pellagon {

class BattleResult;
namespace Sim {
class GameSim;
class Team;
}  // namespace Sim

// The one at-bat each side plays when a game of the role ends level with the role in it: played
// by the coach as a shoot-out or by the role itself (pitching or batting, for one clutch card).
// Keeps no state. Each duel writes both sides' final score into the day's battle data; the
// competitions take the record over from there.
class ClutchManager : public Singleton<ClutchManager> {
public:
    // Level runs and the role in the game.
    bool InClutch(const Sim::GameSim& sim) const;
    // In the lowest league no game stays level: the simulation settles it at once.
    bool DisallowMatchDraw() const;
    std::vector<ItemData> GetClutchCostItems() const;

    // Each answers nullopt, with a warning, for a game no longer level; the role's own duels also
    // for a role of the other duty (silently) or, batting, for a kind that is not a bat.
    std::optional<Sim::DoClutchResult> CoachDo(BattleResult& battleResult, Sim::GameSim& sim);
    std::optional<Sim::DoClutchResult> IDoPitched(BattleResult& battleResult, Sim::GameSim& sim,
                                                  ConfPitchBallEnum usePitch);
    std::optional<Sim::DoClutchResult> IDoBatted(BattleResult& battleResult, Sim::GameSim& sim, ConfArmorEnum useBat);

    // The side facing the role's (its club's, or its national team's in a national game) and
    // that side's equipment level, drawn by the role's league.
    void SelectOpponent(Sim::GameSim& sim, Sim::Team*& opponentTeam, int& opponentEquipLevel) const;

    // The batter takes the duel only on a greater weight; matchup is the bat's value against the pitch.
    static bool BatterWins(int batterLevel, int pitcherLevel, int matchup);

private:
    friend class Singleton<ClutchManager>;
    ClutchManager() = default;

    static bool StillLevel(const Sim::GameSim& sim, const char* operation);
    static void WriteFinalScore(BattleResult& battleResult, Sim::GameSim& sim);
};

}  // namespace Pellagon

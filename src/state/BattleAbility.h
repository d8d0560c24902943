#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/config/enums/Position.h"

namespace Pellagon {

struct ConfMyAbility;

// Why the role did not take part in a game.
enum class PlayerAbsenceReason : std::int32_t {
    None = 0,
    Injured = 1,
    NotGoodStatus = 2,
    NotFound = 3,
    NotInvited = 4,
};

// The role as one player of a simulated game. A plain value, never saved; the condition and the
// injury flag are read live from the current role through the source its builder installs.
class BattleAbility {
public:
    std::string Name;
    int Age = 0;
    int Pid = 0;
    Sim::Position Position{};
    float Spd = 0, Hpw = 0, Con = 0, Eye = 0, Gnd = 0, Fly = 0, Thr = 0, Cat = 0, Ppw = 0, Ctl = 0,
          Mov = 0, Endu = 0;
    int CurrentHp = 0;
    int MaxHp = 0;

    BattleAbility() = default;
    // Position and the twelve ratings from the role's base-ability row.
    BattleAbility(Sim::Position pos, const ConfMyAbility& conf);

    bool IsPitcher() const;

    // The live reads of the current role's condition and injury flag.
    void SetConditionSource(std::function<int()> status, std::function<bool()> injured);
    // Both throw std::logic_error naming the role when no source was installed.
    int Status() const;
    bool IsInjured() const;

    void SetAbsenceReason(PlayerAbsenceReason reason) { _absenceReason = reason; }
    PlayerAbsenceReason AbsenceReason() const { return _absenceReason; }

private:
    PlayerAbsenceReason _absenceReason = PlayerAbsenceReason::None;
    std::function<int()> status_;
    std::function<bool()> injured_;
};

}  // namespace Pellagon

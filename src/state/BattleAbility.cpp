/*
 * Builds the role's game player from its ability row and reads condition and injury through two
 * installed callbacks, so SetConditionSource must run before Status or IsInjured.
 */
#include "state/BattleAbility.h"

#include <stdexcept>

#include <fmt/format.h>

#include "foundation/config/records/ConfMyAbility.h"

namespace Pellagon {

// Name, Age, Pid, CurrentHp and MaxHp keep their defaults here and must be set by the caller.
BattleAbility::BattleAbility(Sim::Position pos, const ConfMyAbility& conf)
    : Position(pos), Spd(conf.Spd), Hpw(conf.Hpw), Con(conf.Con), Eye(conf.Eye), Gnd(conf.Gnd), Fly(conf.Fly),
      Thr(conf.Thr), Cat(conf.Cat), Ppw(conf.Ppw), Ctl(conf.Ctl), Mov(conf.Mov), Endu(conf.Endu) {}

bool BattleAbility::IsPitcher() const { return Sim::IsPitchingPosition(Position); }

void BattleAbility::SetConditionSource(std::function<int()> status, std::function<bool()> injured) {
    status_ = std::move(status);
    injured_ = std::move(injured);
}

int BattleAbility::Status() const {
    // Calling an empty std::function would throw bad_function_call, which does not say which role
    // it was.
    if (!status_)
        throw std::logic_error(fmt::format("BattleAbility: no condition source for role {} ({})", Name, Pid));
    return status_();
}

bool BattleAbility::IsInjured() const {
    if (!injured_)
        throw std::logic_error(fmt::format("BattleAbility: no condition source for role {} ({})", Name, Pid));
    return injured_();
}

}  // namespace Pellagon

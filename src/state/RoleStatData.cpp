/*
 * Works out the rate statistics from the stored counters on each call, so no derived figure is
 * saved.
 */
#include "state/RoleStatData.h"

#include "state/rules/GameUtil.h"

namespace Pellagon::Data {
namespace {

float Innings(int outs) { return static_cast<float>(outs) / 3.0f; }

}  // namespace

float RoleStatData::Era() const { return GameUtil::era(Outs(), static_cast<float>(Er())); }

float RoleStatData::AVG() const { return GameUtil::avg(BH(), AtBats()); }

float RoleStatData::WHIP() const {
    // 18 outs, 2 walks and 7 hits give 9 / 6 = 1.5.
    int outs = Outs();
    return outs == 0 ? 0.0f : static_cast<float>(BB() + PHitted()) / Innings(outs);
}

}  // namespace Pellagon::Data

#include "state/RoleStatData.h"

namespace Pellagon::Data {
namespace {

float Innings(int outs) { return static_cast<float>(outs) / 3.0f; }

}  // namespace

float RoleStatData::Era() const {
    int outs = Outs();
    return outs == 0 ? 0.0f : static_cast<float>(Er()) * 9.0f / Innings(outs);
}

float RoleStatData::AVG() const {
    int atBats = AtBats();
    return atBats == 0 ? 0.0f : static_cast<float>(BH()) / static_cast<float>(atBats);
}

float RoleStatData::WHIP() const {
    int outs = Outs();
    return outs == 0 ? 0.0f : static_cast<float>(BB() + PHitted()) / Innings(outs);
}

}  // namespace Pellagon::Data

#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// The role's base ratings by league level and position.
struct ConfMyAbility : ConfigBase {
    int Id = 0;
    int LeagueLevel = 0;
    std::string Pos;      // position code; a pitcher role is looked up as SP
    std::string Hgt;
    float Spd = 0;
    float Hpw = 0;
    float Con = 0;
    float Eye = 0;
    float Gnd = 0;
    float Fly = 0;
    float Thr = 0;
    float Cat = 0;
    float Ppw = 0;
    float Ctl = 0;
    float Mov = 0;
    float Endu = 0;
};

CONF_COLUMNS(ConfMyAbility, Id, LeagueLevel, Pos, Hgt, Spd, Hpw, Con, Eye, Gnd, Fly, Thr, Cat, Ppw,
    Ctl, Mov, Endu);

}  // namespace Pellagon

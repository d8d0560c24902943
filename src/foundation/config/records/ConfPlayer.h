#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One simulated player of a club.
struct ConfPlayer : ConfigBase {
    int Id = 0;
    std::string TeamCode;     // ConfTeamEnum name of the club
    std::string CountryCode;
    int Age = 0;
    std::string Pos;          // position code (SP for a starting pitcher)
    std::string Hgt;          // height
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
    std::string Name;         // shown as it stands
    int Jersey = 0;
};

CONF_COLUMNS(ConfPlayer, Id, TeamCode, CountryCode, Age, Pos, Hgt, Spd, Hpw, Con, Eye, Gnd, Fly,
    Thr, Cat, Ppw, Ctl, Mov, Endu, Name, Jersey);

}  // namespace Pellagon

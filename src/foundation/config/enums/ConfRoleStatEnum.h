#pragma once

#include "foundation/config/NamedEnum.h"

namespace Pellagon {

// The role statistics (ConfRoleStat ids); 2004 is not used.
PELLAGON_NAMED_ENUM(ConfRoleStatEnum,
    (P_ER, 1001), (P_PC, 1002), (P_OUTS, 1003), (P_W, 1004), (P_L, 1005), (P_SO, 1006),
    (P_BB, 1007), (P_HITTED, 1008), (P_RUNNED, 1009), (B_HR, 2001), (B_HITS, 2002), (B_AB, 2003),
    (B_RBIS, 2005), (B_SB, 2006), (B_RUN, 2007), (G_MVP, 3001), (G_CHAMPION, 3002),
    (G_GAMEPLAY, 3003), (G_SINGLE_MVP, 3004))

}  // namespace Pellagon

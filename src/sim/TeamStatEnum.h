#pragma once

#include "foundation/config/NamedEnum.h"

namespace Pellagon::Sim {

// The statistic kinds a game records.
PELLAGON_NAMED_ENUM(TeamStatEnum, (h, 0), (hPit), (e), (pc), (po), (a), (wPit), (_2bHit), (_3bHit), (hrHit),
                    (_2bHitPit), (_3bHitPit), (hrHitPit), (so), (poSo), (soPit), (bf), (pa), (ibb), (ibbPit),
                    (dp), (gdp), (bb), (bbPit), (hbp), (hbpPit), (outs), (outsF), (rPit), (er), (r), (rbi),
                    (bs), (hld), (bk), (wp), (pb), (cs), (csF), (sb), (sbF), (gpPit), (gp), (gpF), (sAtt),
                    (sPts), (gsF), (cgF), (pts), (sf), (ab), (innings))

inline constexpr int TeamStatCount = 52;

}  // namespace Pellagon::Sim

/*
 * Picks the leader of a two-team pairing by comparing its two win counters and credits single wins
 * to the matching side.
 */
#include "state/WBCVs.h"

#include <fmt/format.h>

#include "foundation/config/NamedEnum.h"
#include "foundation/core/BaseDebug.h"
#include "state/StateTexts.h"

namespace Pellagon {

ConfTeamEnum WBCVs::GetWinner() const {
    // Equal counts include 0 to 0, so a pairing without a recorded win has no winner either.
    if (AwayWinCount == HomeWinCount)
        return ConfTeamEnum::NONE;
    return AwayWinCount > HomeWinCount ? AwayTeam : HomeTeam;
}

void WBCVs::UpdateWin(ConfTeamEnum winTeam) {
    if (winTeam == AwayTeam)
        ++AwayWinCount;
    else if (winTeam == HomeTeam)
        ++HomeWinCount;
    else
        BaseDebug::LogError(fmt::format(StateTexts::LogWinnerOfNeitherSide, EnumToString(winTeam),
                                        EnumToString(AwayTeam), EnumToString(HomeTeam)));
}

}  // namespace Pellagon

#pragma once

#include "foundation/config/NamedEnum.h"

namespace Pellagon {

// The screens of the chain after a round, offered in ascending value order. The values the chain
// never shows (33, 34, 38 to 43) have no member.
PELLAGON_NAMED_ENUM(NextPopId,
    (None, 0), (CloseAll, 1), (OpeningDay, 2), (ClutchBallUI, 3), (LgRegularResultUI, 4), (AllotExpUI, 5),
    (WBCResultUI, 6), (CBCResultUI, 7), (LRegularRoundResultUI, 8), (LPlayoffRoundResultUI, 9),
    (LgPlayoffSpider, 10), (LRegularRoundRankUI, 11), (LRegularEndCLBUI, 12), (LRegularEndMiPBUI, 13),
    (LRegularEndMPBUI, 14), (SeasonEndTeamUI, 15), (SeasonEndPersonalUI, 16), (PlayoffPlayerUI, 17), (MVP, 18),
    (DraftTeamSelectUI, 19), (Draft, 20), (AllStarPlayerUI, 21), (HomeRunUI, 22), (AllStarUI, 23), (HOF, 24),
    (ShowMain, 25), (OpeningDayRewardUI, 26), (LgPlayoffStart, 27), (SpecialTrainComplete, 28), (LgStart, 29),
    (HonorGetUI, 30), (LgStartClubTarget, 31), (LgEndClubTarget, 32), (DraftInvite, 35), (CoachEvalUI, 36),
    (RandomChooseEvent, 37), (NationalInvite, 44), (MPBInvite, 45))

}  // namespace Pellagon

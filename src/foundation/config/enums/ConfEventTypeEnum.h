#pragma once

#include "foundation/config/NamedEnum.h"

namespace Pellagon {

// The kinds of event (ConfEventType ids); each selects the event's processor.
PELLAGON_NAMED_ENUM(ConfEventTypeEnum,
    (TextEvent, 1001), (LeagueStart, 2001), (NationalMatchStart, 2002), (BattleEvent, 2003),
    (AllStarMember, 2004), (OpeningDay, 2005), (LeaguePlayoffReady, 2006), (OpeningDayReward, 2007),
    (AllStarBattle, 2008), (RegularMatchEnd, 2009), (ClubTargetEnd, 2010), (HomeRunMatch, 2011),
    (NationalInvite, 3001), (DraftInvite, 3002), (MPBInvite, 3003), (AwardHOF, 4001),
    (AwardDraft, 4002), (AwardLeagueMVP, 4003), (HonorGet, 4004), (No42Day, 5001),
    (ClubTargetStart, 6001), (RandomEventChoose, 6002), (SeasonTeamSummary, 6003),
    (SeasonPersonSummary, 6004), (SkillTrainComplete, 6005), (DraftLeaguePromote, 7001),
    (CoachEval, 7002), (Retire, 9999))

}  // namespace Pellagon

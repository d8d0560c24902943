/*
 * Records a tournament's champion and the role's next pairing, and hands out what a title brings.
 * Two views of the role's team are used side by side: the side it has in this tournament decides
 * about the message and the pairing, today's membership decides about the achievement.
 */
#include "competitions/NationalTournament.h"

#include "competitions/CompetitionsPorts.h"
#include "foundation/config/enums/ConfAchvTriggerEnum.h"
#include "state/FastLink.h"
#include "state/LoadedRole.h"
#include "state/RoleData.h"
#include "state/StatePorts.h"

namespace Pellagon {

namespace {
constexpr int ChampionMessage = 100;
}

void NationalTournament::SetChampion(ConfTeamEnum champion) {
    finalChampion = champion;
    const ConfTeamEnum roleTeam = LoadedRole::PlayerSide(MatchId);
    // Without the NONE test a missing champion would equal the NONE that a non-member gets from
    // MemberTeam.
    if (champion != ConfTeamEnum::NONE && champion == MemberTeam()) {
        const auto trigger =
            MatchId == ConfMatchEnum::CBC ? ConfAchvTriggerEnum::CBC_CHAMPION : ConfAchvTriggerEnum::WBC_CHAMPION;
        StatePorts::AchvMgr.Get()->UpdateProgress(trigger, 1, true);
    }
    if (champion != ConfTeamEnum::NONE && champion == roleTeam)
        CompetitionsPorts::Messages.Get()->CreateNationalMessage(ChampionMessage);
}

void NationalTournament::SetNextVs(ConfTeamEnum away, ConfTeamEnum home) {
    const ConfTeamEnum roleTeam = LoadedRole::PlayerSide(MatchId);
    // Pairings of other teams leave nextVs untouched.
    if (roleTeam != ConfTeamEnum::NONE && (away == roleTeam || home == roleTeam))
        nextVs = {away, home};
}

ConfTeamEnum NationalTournament::MemberTeam() { return LoadedRole::NationalTeamOn(FastLink::Today()); }

Date NationalTournament::Today() { return FastLink::Today(); }

}  // namespace Pellagon

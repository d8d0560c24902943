/*
 * Works out how far a round and the one after it have come, from which the brackets choose the
 * cells to animate. Of joins the round ends with what AnyScored finds for both rounds.
 */
#include "career/popups/PlayoffRoundFlags.h"

#include <algorithm>

#include "state/PlayoffMatch.h"

namespace Pellagon {

PlayoffRoundFlags PlayoffRoundFlags::Of(const PlayoffMatch& playoff, int round, const std::vector<TeamVs>& pairs) {
    PlayoffRoundFlags flags;
    flags.ended = playoff.IsRoundEnd(round);
    flags.nextEnded = playoff.IsRoundEnd(round + 1);
    flags.scored = AnyScored(playoff, pairs, round);
    if (auto next = playoff.GetVsTeamsForRound(round + 1, false, true))
        flags.nextScored = AnyScored(playoff, *next, round + 1);
    return flags;
}

bool PlayoffRoundFlags::AnyScored(const PlayoffMatch& playoff, const std::vector<TeamVs>& pairs, int round) {
    auto won = [&](ConfTeamEnum club) {
        const std::optional<int> wins = playoff.GetBigScore(EnumValue(club), round);
        return wins && *wins > 0;
    };
    return std::any_of(pairs.begin(), pairs.end(), [&](const TeamVs& vs) {
        // A pairing with neither club set counts as unscored, and its wins are not looked up.
        const bool hasClub = vs.AwayTeam != ConfTeamEnum::NONE || vs.HomeTeam != ConfTeamEnum::NONE;
        return hasClub && (won(vs.AwayTeam) || won(vs.HomeTeam));
    });
}

std::optional<bool> PlayoffRoundFlags::Leads(std::optional<int> own, std::optional<int> other) {
    if (!own)
        return std::nullopt;
    // Own wins of 2 against an absent opponent give false, not unknown.
    return other && *own > *other;
}

}  // namespace Pellagon

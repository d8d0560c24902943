#pragma once

#include <optional>
#include <vector>

#include "foundation/config/enums/ConfTeamEnum.h"
#include "state/TeamVs.h"

namespace Pellagon {

class PlayoffMatch;

// What the lower leagues' brackets read of one round of a running playoff to decide which of its
// cells animate: whether it and the round after it have ended, and whether a club of either has
// won a game of its series yet.
struct PlayoffRoundFlags {
    bool ended = false;
    bool nextEnded = false;
    bool scored = false;
    bool nextScored = false;

    // The round's pairings are given; the next round's are read, and count as unscored when absent.
    static PlayoffRoundFlags Of(const PlayoffMatch& playoff, int round, const std::vector<TeamVs>& pairs);
    // Some side of a pairing has series wins in the round, present and above 0.
    static bool AnyScored(const PlayoffMatch& playoff, const std::vector<TeamVs>& pairs, int round);
    // Whether a side leads its pairing: unknown until it has played, then ahead of an opponent
    // that has played.
    static std::optional<bool> Leads(std::optional<int> own, std::optional<int> other);

    // A club that has just reached a later round, before any game of it.
    bool ClubShow(int round, ConfTeamEnum club) const {
        return round != 1 && !scored && !ended && club != ConfTeamEnum::NONE;
    }
    // The round has just ended: its losers darken.
    bool Darken() const { return scored && ended && !nextEnded && !nextScored; }
    // The round is the one being played.
    bool ScoreChange() const { return scored && !nextScored; }
};

}  // namespace Pellagon

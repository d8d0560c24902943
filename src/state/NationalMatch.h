#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "foundation/config/enums/ConfTeamEnum.h"
#include "state/CBCVS.h"
#include "state/MatchBase.h"
#include "state/NextTeamVs.h"
#include "state/TeamVs.h"
#include "state/TeamVsScore.h"

namespace Pellagon {

// The saved record shared by the two national tournaments (stage 1, division 0). Only the
// tournaments are built; the base is never a competition of its own.
class NationalMatch : public MatchBase {
public:
    using TeamPair = std::pair<ConfTeamEnum, ConfTeamEnum>;  // away, home

    // The final; scores -1 while it is not played (the WBC keeps its final elsewhere).
    CBCVS finalVs;
    ConfTeamEnum finalChampion = ConfTeamEnum::NONE;
    TeamPair nextVs{ConfTeamEnum::NONE, ConfTeamEnum::NONE};  // the role's team's next pairing

    ConfTeamEnum GetFinalChampion() const { return finalChampion; }
    // (nextVs, REGULAR, the first running schedule on or after today, or the zero date); nothing
    // while either side of nextVs is NONE.
    std::optional<NextTeamVs> GetNextVs(const Date& today) const;

    // The tournament's own rules; the base has none and throws std::logic_error.
    // Sets the tournament up for play on that day: schedules made, teams drawn, first pairings made.
    virtual void Grouping(const Date& date);
    // Moves on after a round: makes the pairings of `round`, or ends the tournament.
    virtual void UpdateVsListForNextRound(bool finalRoundEnd, int round, bool thisRoundHasDraw);
    // Records one game day: the pairings with their results and their scores, in the same order.
    virtual void UpdateNationalBattleResult(const MatchSchedule& schedule, const std::vector<TeamVs>& teamVsList,
                                            const std::vector<TeamVsScore>& teamVsScores);
    // The role is a member today and its team plays in that round.
    virtual bool HasUserAttend(int round) const;

    // Records the clutch duel that settled a drawn game; each tournament records it its own way.
    virtual void UpdateAfterClutch(int round, ConfTeamEnum awayTeamCode, int awayScore, ConfTeamEnum homeTeamCode,
                                   int homeScore);

protected:
    NationalMatch() = default;
    NationalMatch(ConfMatchEnum matchId, int stage, int division) : MatchBase(matchId, stage, division) {}
};

// The keys every tournament starts with; CBCMatch and WBCMatch continue the array. Keys 8 to 10
// are slots that a tournament never fills; they stay, written as nil, so that finalVs and the keys
// after it keep their numbers.
#define PELLAGON_NATIONAL_MATCH_KEYS                                                             \
    PELLAGON_MATCH_BASE_KEYS, RETIRED(8), RETIRED(9), RETIRED(10), KEY(11, finalVs),             \
        KEY(12, finalChampion), KEY(13, nextVs)

}  // namespace Pellagon

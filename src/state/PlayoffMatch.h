#pragma once

#include <optional>
#include <vector>

#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/util/OrderedMap.h"
#include "state/MatchBase.h"
#include "state/NextTeamVs.h"
#include "state/PlayoffVs.h"
#include "state/SaveKeys.h"

namespace Pellagon {

// The saved record shared by the three league playoff brackets (stage 2, division 0). Only the
// brackets are built; the base is never a competition of its own.
class PlayoffMatch : public MatchBase {
public:
    std::vector<int> loser1Set;  // club codes in the order they joined the first loser group
    std::vector<int> loser2Set;
    OrderedMap<int, std::vector<PlayoffVs>> playoffVsListDict;  // round -> pairings, as built
    ConfTeamEnum finalChampion = ConfTeamEnum::NONE;
    ConfTeamEnum divChampionCode1 = ConfTeamEnum::NONE;
    ConfTeamEnum divChampionCode2 = ConfTeamEnum::NONE;
    ConfTeamEnum nextMyTeamVs = ConfTeamEnum::NONE;  // the role's club's opponent in the newest round
    // -1 while the role's club is in (and for both finalists); 0 when it did not qualify; r when
    // it went out in round r.
    int EliminatedRound = -1;

    // (the role's next opponent, myTeamId, PLAYOFF, the first open schedule on or after today, or
    // the zero date); nothing once a champion is known or while the club has no opponent.
    std::optional<NextTeamVs> GetLeagueNextTeamVs(int myTeamId, const Date& today) const;

    // Records the clutch duel that settled a drawn game of the round.
    void UpdateAfterClutch(int round, ConfTeamEnum awayTeamCode, int awayScore, ConfTeamEnum homeTeamCode,
                           int homeScore);

protected:
    PlayoffMatch() = default;
    // std::invalid_argument for a stage other than PLAYOFF.
    PlayoffMatch(ConfMatchEnum matchId, int stage, int division);
};

// Keys 8 and 9 are slots that a playoff never fills; they stay, written as nil, so that loser1Set
// and the keys after it keep their numbers.
#define PELLAGON_PLAYOFF_MATCH_KEYS                                                              \
    PELLAGON_MATCH_BASE_KEYS, RETIRED(8), RETIRED(9), KEY(10, loser1Set), KEY(11, loser2Set),    \
        KEY(12, playoffVsListDict), KEY(13, finalChampion), KEY(14, divChampionCode1),           \
        KEY(15, divChampionCode2), KEY(16, nextMyTeamVs), KEY(17, EliminatedRound)

// The three brackets share this layout.
SAVE_KEYS(PlayoffMatch, PELLAGON_PLAYOFF_MATCH_KEYS);

// A stored stage other than PLAYOFF fails the read, as construction does.
void AfterLoad(PlayoffMatch& match, std::size_t keysRead);

}  // namespace Pellagon

#pragma once

#include <optional>
#include <string>
#include <utility>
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

    // The day's games of the round's schedule, as the match day played them.
    virtual void UpdatePlayoffBattleResult(MatchSchedule& schedule, const std::vector<TeamVs>& vsList) = 0;
    // Records the clutch duel that settled a drawn game of the round.
    virtual void UpdateAfterClutch(int round, ConfTeamEnum awayTeamCode, int awayScore, ConfTeamEnum homeTeamCode,
                                   int homeScore) = 0;
    // The loser-group pairing of the round with both clubs' series wins (phase 1 for round 4, 2
    // for round 5, else -1; scores -1 without a pairing); only the CLB bracket has loser groups:
    // the others throw std::logic_error.
    virtual std::optional<TeamVs> GetLosers(int round, int& loserPhase, std::optional<int>& awayScore,
                                            std::optional<int>& homeScore) const;

    // A new pairing per pairing of the round, in bracket order; for battle, the decided series are
    // left out. A round without pairings gives nothing when canBeNull, else std::logic_error.
    std::optional<std::vector<TeamVs>> GetVsTeamsForRound(int round, bool isForBattle, bool isCanNull) const;
    // The round has pairings and every series of them is decided (true for an empty list).
    bool IsThisRoundAllTeamFinished(int round) const;
    bool IsRoundEnd(int round) const { return IsThisRoundAllTeamFinished(round); }
    bool HasVsTeamsForRound(int round) const;
    // Both series of the pairing were decided before that day: the pairing had no game on it.
    bool IsMatchScoreHiddenOnUI(ConfTeamEnum team1, ConfTeamEnum team2, int round, const Date& date) const;
    // The club's series wins in the round; nothing for club 0 or a club without a series there.
    // std::logic_error for a club without a line.
    std::optional<int> GetBigScore(int teamCode, int round) const;
    // The champion's line; nullptr, with a warning, before the final is decided.
    std::shared_ptr<TeamData> GetFinalChampion() const;
    // The two division champions' lines; both nullptr, with a warning, when none is set.
    std::pair<std::shared_ptr<TeamData>, std::shared_ptr<TeamData>> GetDivChampion() const;
    // The club's series state in the round; NONE without a line or a series, and nothing logged.
    PlayoffRoundState SeriesState(ConfTeamEnum team, int round) const;
    // The club's series in the round is won or lost.
    bool IsDecided(ConfTeamEnum team, int round) const;

    // The bracket's pairings name clubs with a line here.
    std::vector<std::string> SavedFaults() const override;
    // Every schedule ends and the playoff stays running, so that the season flow closes it.
    void StopUnplayable() override;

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

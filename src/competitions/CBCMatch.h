#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "competitions/NationalTournament.h"
#include "foundation/util/OrderedMap.h"
#include "state/CBCVS.h"
#include "state/NationalMatch.h"
#include "state/SaveKeys.h"

namespace Pellagon {

// The CBC tournament of the four regional teams: three group rounds in which each team meets every
// other once, and a final of the group table's first two.
class CBCMatch : public NationalTournament {
public:
    using GroupRecord = std::tuple<int, int, int>;  // wins, losses, net runs
    static constexpr int FinalRound = 4;

    OrderedMap<int, std::vector<CBCVS>> groupStageVsList;  // round -> group pairings (scores stay -1)
    OrderedMap<int, std::vector<CBCVS>> roundScoreDict;    // round -> played games with their runs
    OrderedMap<ConfTeamEnum, GroupRecord> groupWLSDict;    // the group table, in order of first game

    CBCMatch() = default;
    CBCMatch(ConfMatchEnum matchId, int stage, int division) : NationalTournament(matchId, stage, division) {}

    std::vector<TeamVs> GetBattleTeams(const MatchSchedule& schedule) const override;
    void Grouping(const Date& date) override;
    void UpdateVsListForNextRound(bool finalRoundEnd, int round, bool thisRoundHasDraw) override;
    void UpdateNationalBattleResult(const MatchSchedule& schedule, const std::vector<TeamVs>& teamVsList,
                                    const std::vector<TeamVsScore>& teamVsScores) override;
    bool HasUserAttend(int round) const override;
    void UpdateAfterClutch(int round, ConfTeamEnum awayTeam, int awayScoreAdd, ConfTeamEnum homeTeam,
                           int homeScoreAdd) override;
    std::vector<std::string> SavedFaults() const override;

    // The round's played games; nothing for a round without one.
    const std::vector<CBCVS>* GetRoundResult(int round) const { return roundScoreDict.Find(round); }
    // The round's group pairings; empty for a round without any.
    std::vector<CBCVS> GetGroupStageVsList(int round) const;
    const CBCVS& GetFinalVs() const { return finalVs; }
    const OrderedMap<ConfTeamEnum, GroupRecord>& GetCBCGroupWL() const { return groupWLSDict; }

    // Adds the pairing's result and each side's net runs to the table; nothing for no pairing.
    void UpdateTeamWinLose(int round, const TeamVs* vs, int homeWinAdd, int homeLoseAdd, int awayWinAdd,
                           int awayLoseAdd);

private:
    void AddToTable(ConfTeamEnum team, int win, int lose, int net);
    // The group table in final order: most wins, then most net runs, ties in order of entry.
    std::vector<ConfTeamEnum> RankedTeams() const;
};

SAVE_KEYS(CBCMatch,
    PELLAGON_NATIONAL_MATCH_KEYS,
    RETIRED(14),  // a slot a CBCMatch never fills; nil keeps the keys after it at their numbers
    KEY(15, groupStageVsList),
    RETIRED(16),  // the same
    KEY(17, roundScoreDict),
    KEY(18, groupWLSDict));

}  // namespace Pellagon

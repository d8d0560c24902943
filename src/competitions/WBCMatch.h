#pragma once

#include <string>
#include <vector>

#include "competitions/NationalTournament.h"
#include "competitions/WBCGroup.h"
#include "foundation/util/OrderedMap.h"
#include "state/NationalMatch.h"
#include "state/PlayoffVs.h"
#include "state/SaveKeys.h"
#include "state/WBCVs.h"

namespace Pellagon {

// The WBC tournament: four groups of five, single-game knockouts, semi-finals and a final.
// Rounds 1 to 5 are the group rounds, 6 the knockouts, 7 the semi-finals and 8 the final.
class WBCMatch : public NationalTournament {
public:
    static constexpr int GroupCount = 4;
    static constexpr int LastGroupRound = 5;
    static constexpr int KnockoutRound = 6;
    static constexpr int SemiFinalRound = 7;
    static constexpr int FinalRound = 8;

    std::vector<WBCGroup> groupList;                            // groups 1..4 in order
    OrderedMap<int, std::vector<PlayoffVs>> playoffVsListDict;  // saved and read, never filled
    std::vector<std::vector<WBCVs>> singleKnockouts;            // two lists of two pairings
    std::vector<WBCVs> semiFinalVsList;
    std::vector<WBCVs> finalVsList;

    WBCMatch() = default;
    WBCMatch(ConfMatchEnum matchId, int stage, int division) : NationalTournament(matchId, stage, division) {}

    std::vector<TeamVs> GetBattleTeams(const MatchSchedule& schedule) const override;
    // With fewer configured teams than the groups need, logs and leaves the tournament unstarted.
    void Grouping(const Date& date) override;
    void UpdateVsListForNextRound(bool finalRoundEnd, int round, bool thisRoundHasDraw) override;
    void UpdateNationalBattleResult(const MatchSchedule& schedule, const std::vector<TeamVs>& teamVsList,
                                    const std::vector<TeamVsScore>& teamVsScores) override;
    bool HasUserAttend(int round) const override;
    void UpdateAfterClutch(int round, ConfTeamEnum awayTeam, int awayScore, ConfTeamEnum homeTeam,
                           int homeScore) override;
    std::vector<std::string> SavedFaults() const override;

    const std::vector<WBCGroup>& GetGroupList() const { return groupList; }
    // Both knockout lists, or nullptr and nullptr before they are made.
    void GetSingleKnockout(const std::vector<WBCVs>*& group1, const std::vector<WBCVs>*& group2) const;
    const std::vector<WBCVs>& GetSemiFinalList() const { return semiFinalVsList; }
    const std::vector<WBCVs>& GetFinalList() const { return finalVsList; }
    // The first pairing of the list that holds both teams in either order; nullptr otherwise.
    static WBCVs* FindWbcVs(std::vector<WBCVs>& list, ConfTeamEnum teamA, ConfTeamEnum teamB);

    static void UpdateTeamWinLose(int round, WBCGroup* group, ConfTeamEnum winTeam, ConfTeamEnum loseTeam);
    static void UpdateTeamWinLose(int round, WBCVs* vs, ConfTeamEnum winTeam, ConfTeamEnum loseTeam);

private:
    WBCGroup* GroupOf(ConfTeamEnum teamA, ConfTeamEnum teamB);
    // The knockout, semi-final or final pairing of the round that holds both teams.
    WBCVs* StagePairing(int round, ConfTeamEnum teamA, ConfTeamEnum teamB);
    void MakeGroupPairings(int round);
    void MakeKnockouts();
    void MakeSemiFinals();
    void MakeFinal();
};

SAVE_KEYS(WBCMatch,
    PELLAGON_NATIONAL_MATCH_KEYS,
    RETIRED(14),  // a slot a WBCMatch never fills; nil keeps the keys after it at their numbers
    KEY(15, groupList),
    KEY(16, playoffVsListDict),
    KEY(17, singleKnockouts),
    KEY(18, semiFinalVsList),
    KEY(19, finalVsList));

}  // namespace Pellagon

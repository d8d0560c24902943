#pragma once

#include "competitions/PlayoffCompetition.h"

namespace Pellagon {

// The CLB playoff bracket: division semi-finals and finals, semi-finals of the four division
// champions, then a final stage with a second chance: the semi-final losers meet in the first
// loser group, its winner meets the winners' final's loser in the second, and that winner meets
// the winners' final's winner in the final. Saved with the playoff layout.
class CLBPlayoffMatch : public PlayoffCompetition {
public:
    CLBPlayoffMatch() = default;
    CLBPlayoffMatch(ConfMatchEnum matchId, int stage, int division) : PlayoffCompetition(matchId, stage, division) {}

    std::optional<TeamVs> GetLosers(int round, int& loserPhase, std::optional<int>& awayScore,
                                    std::optional<int>& homeScore) const override;
    void UpdateVsListForNextRound(bool lastRoundEnd, int round) override;

protected:
    int LastRound() const override { return 6; }

private:
    // Each group fills as its series end, also while the round before is open.
    void NoteFirstLoserGroup();
    void NoteSecondLoserGroup();
    std::vector<PlayoffVs> SemiFinals() const;
    std::vector<PlayoffVs> WinnersFinalAndFirstLoserGroup() const;
    PlayoffVs SecondLoserGroup() const;
    PlayoffVs Final() const;
    // The side of round's pairings (loser-group ones or not) whose series ended so.
    ConfTeamEnum SideOf(int round, bool loserGroup, PlayoffRoundState state) const;
};

}  // namespace Pellagon

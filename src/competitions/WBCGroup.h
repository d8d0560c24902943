#pragma once

#include <vector>

#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/util/OrderedMap.h"
#include "state/MatchSchedule.h"
#include "state/SaveKeys.h"
#include "state/TeamVs.h"

namespace Pellagon {

// One WBC group of five national teams with its table.
class WBCGroup {
public:
    static constexpr int Size = 5;

    std::vector<ConfTeamEnum> Teams;        // in drawn order
    OrderedMap<ConfTeamEnum, int> WinDict;  // a team without an entry has 0
    int Group = 0;                          // 1..4
    OrderedMap<ConfTeamEnum, int> LoseDict;

    // std::invalid_argument for a list not of five; the table starts empty.
    void SetTeams(std::vector<ConfTeamEnum> teams);
    bool Contains(ConfTeamEnum team) const;
    bool HasUserTeam(ConfTeamEnum myNationalTeam) const { return Contains(myNationalTeam); }
    const std::vector<ConfTeamEnum>& GetTeams() const { return Teams; }
    void GetWinLoseCount(int& winCount, int& loseCount, ConfTeamEnum team) const;
    void UpdateWinAndLose(ConfTeamEnum winTeam, ConfTeamEnum loseTeam);
    // The day's pairings of this group: each matchup "a:b" of the schedule's row names two 1-based
    // places of Teams, away first; other entries are skipped.
    std::vector<TeamVs> GetTeamVsList(const MatchSchedule& schedule) const;
    // The two best by share of games won, ties in Teams order.
    std::vector<ConfTeamEnum> GetTop2Teams() const;
};

SAVE_KEYS(WBCGroup,
    KEY(0, Teams),
    KEY(1, WinDict),
    KEY(2, Group),
    KEY(3, LoseDict));

}  // namespace Pellagon

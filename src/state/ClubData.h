#pragma once

#include "state/SaveKeys.h"

namespace Pellagon::Data {

// The role's record of one club it joined.
struct ClubData {
    int ClubId = 0;
    int TargetId = 0;  // the club's current season target
    bool TargetCompleted = false;
    int LastRoundLeagueRank = 0;

    void NewTarget(int id) {
        TargetId = id;
        TargetCompleted = false;
    }
    void CompleteTarget() { TargetCompleted = true; }
    void UpdateMyRegularLeagueRank(int rank) { LastRoundLeagueRank = rank; }
    void SetClubId(int id) { ClubId = id; }
};
SAVE_KEYS(ClubData, KEY(0, ClubId), KEY(1, TargetId), KEY(2, TargetCompleted), KEY(3, LastRoundLeagueRank));

}  // namespace Pellagon::Data

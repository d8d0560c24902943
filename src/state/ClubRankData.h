#pragma once

#include "state/SaveKeys.h"

namespace Pellagon::Data {

// The last known standing of one club in one league.
struct ClubRankData {
    int ClubId = 0;
    int Rank = 0;
    int WinCount = 0;
    int LoseCount = 0;

    void SetClubRank(int clubId, int rank, int winCount, int loseCount) {
        ClubId = clubId;
        Rank = rank;
        WinCount = winCount;
        LoseCount = loseCount;
    }
};
SAVE_KEYS(ClubRankData, KEY(0, ClubId), KEY(1, Rank), KEY(2, WinCount), KEY(3, LoseCount));

}  // namespace Pellagon::Data

#pragma once

#include <vector>

#include "foundation/config/ConfRow.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/config/records/ConfDivision.h"
#include "state/TeamVs.h"

namespace Pellagon::DTOs {

// One club of the playoff-team screen with its season record and seed.
struct PlayoffPlayerUIItemDto {
    Pellagon::ConfTeamEnum ConfTeamEnum = Pellagon::ConfTeamEnum::A_ABQ;
    int WinCount = 0;
    int LoseCount = 0;
    int Seed = 0;

    // The row is the role's club.
    bool IsUser() const;
    void SetData(Pellagon::ConfTeamEnum confTeamEnum, int winCount, int loseCount, int seed) {
        ConfTeamEnum = confTeamEnum;
        WinCount = winCount;
        LoseCount = loseCount;
        Seed = seed;
    }
};

// The clubs that reached the playoff of the role's league, by division, then seed.
class PlayoffPlayerUIDto {
public:
    ConfMatchEnum LeagueLevel = ConfMatchEnum::CLB;
    int Year = 2025;

    const std::vector<PlayoffPlayerUIItemDto>& ItemDataList() const { return itemDataList; }
    const ConfRows<ConfDivision>& ConfDivisionList() const { return confDivisionList; }

    // Fills the record for the role's league and today's year.
    void SetData();
    // The league's rows from the first round of its bracket; the top league lists both halves.
    void SetDataCLB();
    void SetDataMiPB();
    void SetDataMPB();
    // A row per side of each pairing, away first; a side without a team gives none. A club
    // without a season record shows 0 wins and 0 losses.
    std::vector<PlayoffPlayerUIItemDto> TeamVsListToDataList(const std::vector<TeamVs>& pairings) const;

private:
    void SetRows(std::vector<PlayoffPlayerUIItemDto> rows);

    std::vector<PlayoffPlayerUIItemDto> itemDataList;
    ConfRows<ConfDivision> confDivisionList;
};

}  // namespace Pellagon::DTOs

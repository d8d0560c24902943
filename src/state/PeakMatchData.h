#pragma once

#include "foundation/config/enums/ConfTeamEnum.h"
#include "state/Date.h"
#include "state/SaveKeys.h"

namespace Pellagon::Data {

// The role's best game of the career, as pitcher and as batter (one stored game for both). Which
// game is kept is decided by the career record.
class PeakMatchData {
public:
    Date PeakDate;
    ConfTeamEnum AwayTeam = ConfTeamEnum::NONE;
    ConfTeamEnum HomeTeam = ConfTeamEnum::NONE;
    int AwayScore = 0;
    int HomeScore = 0;
    float P_ERA = 0;
    int P_SO = 0;
    int P_BB = 0;
    int P_H = 0;
    int B_H = 0;
    float B_AVG = 0;
    int B_RBI = 0;
    float B_OPS = 0;
    int P_ER = -1;  // -1: no pitching best game yet

    void SetMatchData(const Date& date, ConfTeamEnum awayTeam, ConfTeamEnum homeTeam, int awayScore, int homeScore);
    void SetMyPeakPitcherData(int p_ER, float p_ERA, int p_SO, int p_BB, int p_H);
    void SetMyPeakBatterData(int b_H, float b_AVG, int b_RBI, float b_OPS);

    // The stored game's margin for the current role's club; 0 when the club played neither side.
    int MyScoreDiff() const;
};

SAVE_KEYS(PeakMatchData,
    KEY(0, PeakDate),
    KEY(1, AwayTeam),
    KEY(2, HomeTeam),
    KEY(3, AwayScore),
    KEY(4, HomeScore),
    KEY(5, P_ERA),
    KEY(6, P_SO),
    KEY(7, P_BB),
    KEY(8, P_H),
    KEY(9, B_H),
    KEY(10, B_AVG),
    KEY(11, B_RBI),
    KEY(12, B_OPS),
    KEY(13, P_ER));

}  // namespace Pellagon::Data

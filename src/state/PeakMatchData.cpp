/*
 * Stores the figures of one peak game and works out its margin for the role's club. Each setter
 * overwrites its group outright: none compares the new game with the stored one, so the caller
 * decides before calling.
 */
#include "state/PeakMatchData.h"

#include <fmt/format.h>

#include "foundation/core/BaseDebug.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/StateTexts.h"

namespace Pellagon::Data {

void PeakMatchData::SetMatchData(const Date& date, ConfTeamEnum awayTeam, ConfTeamEnum homeTeam, int awayScore,
                                 int homeScore) {
    BaseDebug::Log(fmt::format(StateTexts::LogPeakMatch, date.ToInt(), EnumToString(awayTeam), EnumToString(homeTeam),
                               awayScore, homeScore));
    PeakDate = date;
    AwayTeam = awayTeam;
    HomeTeam = homeTeam;
    AwayScore = awayScore;
    HomeScore = homeScore;
}

void PeakMatchData::SetMyPeakPitcherData(int p_ER, float p_ERA, int p_SO, int p_BB, int p_H) {
    P_ER = p_ER;
    P_ERA = p_ERA;
    P_SO = p_SO;
    P_BB = p_BB;
    P_H = p_H;
}

void PeakMatchData::SetMyPeakBatterData(int b_H, float b_AVG, int b_RBI, float b_OPS) {
    B_H = b_H;
    B_AVG = b_AVG;
    B_RBI = b_RBI;
    B_OPS = b_OPS;
}

// Away 3, home 5 gives 2 for the home club and -2 for the away club. Without a role summary the
// result is 0, the same as for a drawn game.
int PeakMatchData::MyScoreDiff() const {
    auto summary = FastLink::RoleMiniData();
    if (!summary)
        return 0;
    auto club = static_cast<ConfTeamEnum>(summary->clubId);
    if (club == AwayTeam)
        return AwayScore - HomeScore;
    if (club == HomeTeam)
        return HomeScore - AwayScore;
    return 0;
}

}  // namespace Pellagon::Data

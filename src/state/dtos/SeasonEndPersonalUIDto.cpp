/*
 * Stores the season-end figures group by group. Each setter overwrites only its own group and
 * computes nothing, so the setters can run in any order, and a group that is never set keeps the
 * defaults of the header.
 */
#include "state/dtos/SeasonEndPersonalUIDto.h"

namespace Pellagon::DTOs {

// The innings arrive as finished text and are moved in. Several neighbouring arguments are plain
// ints, so a swapped pair would still compile.
void SeasonEndPersonalUIDto::SetPersonalPitcher(float era, int mvp, std::string ip, int winCount, int loseCount,
                                                int so, int bb, float whip, int hits) {
    PersonalPitcherERA = era;
    PersonalPitcherMVP = mvp;
    PersonalPitcherIP = std::move(ip);
    PersonalPitcherWinCount = winCount;
    PersonalPitcherLoseCount = loseCount;
    PersonalPitcherSO = so;
    PersonalPitcherBB = bb;
    PersonalPitcherWHIP = whip;
    PersonalPitcherH = static_cast<float>(hits);
}

// Independent of the pitcher's line: setting one does not clear the other.
void SeasonEndPersonalUIDto::SetPersonalBatter(float avg, int mvp, int games, int hr, int rbi, float obp, int sb,
                                               int hits) {
    PersonalBatterAVG = avg;
    PersonalBatterMVP = mvp;
    PersonalBatterG = games;
    PersonalBatterHR = hr;
    PersonalBatterRBI = rbi;
    PersonalBatterOBP = obp;
    PersonalBatterSB = sb;
    PersonalBatterH = hits;
}

// The arguments go teams first, then scores, while the fields pair each team with its score.
void SeasonEndPersonalUIDto::SetPeakTeams(const Date& peakDate, ConfTeamEnum peakAwayTeam, ConfTeamEnum peakHomeTeam,
                                          int peakAwayTeamScore, int peakHomeTeamScore) {
    PeakDate = peakDate;
    PeakAwayTeam = peakAwayTeam;
    PeakHomeTeam = peakHomeTeam;
    PeakAwayTeamScore = peakAwayTeamScore;
    PeakHomeTeamScore = peakHomeTeamScore;
}

void SeasonEndPersonalUIDto::SetPeakPitcher(int er, float /*era*/, int so, int bb, int hits) {
    PeakPitcherER = er;
    PeakPitcherSO = so;
    PeakPitcherBB = bb;
    PeakPitcherH = hits;
}

void SeasonEndPersonalUIDto::SetPeakBatter(int hits, float avg, int rbi, float obp) {
    PeakBatterH = hits;
    PeakBatterAVG = avg;
    PeakBatterRBI = rbi;
    PeakBatterOBP = obp;
}

// Replaces the whole ability list rather than adding to it; an empty vector clears it.
void SeasonEndPersonalUIDto::SetAbility(int ovrOldNum, int ovrNewNum, std::vector<SeasonEndPersonalItemDto> abilities) {
    OvrOldNum = ovrOldNum;
    OvrNewNum = ovrNewNum;
    _abilities = std::move(abilities);
}

}  // namespace Pellagon::DTOs

/*
 * Flattens two team lines into the score of one game. Init gives the blank state, SetScore
 * overwrites it from both lines, and LineScore, which needs no object, builds the innings row that
 * SetScore stores.
 */
#include "career/popups/GameScore.h"

#include <algorithm>

#include "foundation/config/extensions/ConfClubExtensions.h"
#include "sim/SimConstants.h"
#include "state/TeamData.h"

namespace Pellagon {

void GameScore::Init() {
    H = R = E = DTOs::AwayHomeValue(0, 0);
    AwayTeamScore = HomeTeamScore = 0;
    AwayTeamGamePlayed = HomeTeamGamePlayed = 0;
    InningsScoreList.assign(Sim::SimConstants::NUM_NORMAL_INNINGS, DTOs::AwayHomeValue(0, 0));
}

void GameScore::SetScore(const TeamData& away, const TeamData& home) {
    AwayTeam = away.TeamCode();
    HomeTeam = home.TeamCode();
    // Reads the two members and not the parameters, so both codes must be set before it.
    IsOutDivision = ConfClubExtensions::Division(AwayTeam) != ConfClubExtensions::Division(HomeTeam);
    AwayTeamScore = away.CurrentRoundScore;
    HomeTeamScore = home.CurrentRoundScore;
    AwayTeamGamePlayed = away.gamePlayed;
    AwayTeamGPWin = away.gamePlayedWin;
    AwayTeamGPLose = away.gamePlayedLose;
    HomeTeamGamePlayed = home.gamePlayed;
    HomeTeamGPWin = home.gamePlayedWin;
    HomeTeamGPLose = home.gamePlayedLose;
    H = DTOs::AwayHomeValue(away.H, home.H);
    R = DTOs::AwayHomeValue(away.R, home.R);
    E = DTOs::AwayHomeValue(away.E, home.E);
    // padTo stays 0 here, so the nine zero entries from Init are replaced by as many innings as
    // the lines hold.
    InningsScoreList = LineScore(away, home);
}

std::vector<DTOs::AwayHomeValue> GameScore::LineScore(const TeamData& away, const TeamData& home, int padTo) {
    const int awayCount = away.GetInningNineCount();
    const int homeCount = home.GetInningNineCount();
    std::vector<DTOs::AwayHomeValue> innings;
    // The longer side sets the length: with 9 away and 8 home innings the last entry is (score,
    // -1), which keeps an inning not batted apart from a scoreless one.
    for (int i = 0; i < std::max(awayCount, homeCount); ++i)
        innings.emplace_back(i < awayCount ? away.GetInningNineScore(i) : -1,
                             i < homeCount ? home.GetInningNineScore(i) : -1);
    // Padding comes before the extra entry, which therefore stays last.
    while (static_cast<int>(innings.size()) < padTo)
        innings.emplace_back(0, 0);
    // An extra score of 0:0 adds no entry.
    if (std::max(away.ExtraInningScore, home.ExtraInningScore) > 0)
        innings.emplace_back(away.ExtraInningScore, home.ExtraInningScore);
    return innings;
}

}  // namespace Pellagon

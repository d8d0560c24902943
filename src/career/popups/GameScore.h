#pragma once

#include <vector>

#include "foundation/config/enums/ConfTeamEnum.h"
#include "state/dtos/MatchInfoDTO.h"

namespace Pellagon {

class TeamData;

// One game as the screens after it show its score: both teams, their runs and records, the hits,
// runs and errors, and the line score, copied out of the two team lines.
class GameScore {
public:
    ConfTeamEnum AwayTeam = ConfTeamEnum::NONE;
    ConfTeamEnum HomeTeam = ConfTeamEnum::NONE;
    bool IsOutDivision = false;
    int AwayTeamScore = 0;
    int HomeTeamScore = 0;
    int AwayTeamGamePlayed = 0;
    int AwayTeamGPWin = 0;
    int AwayTeamGPLose = 0;
    int HomeTeamGamePlayed = 0;
    int HomeTeamGPWin = 0;
    int HomeTeamGPLose = 0;
    std::vector<DTOs::AwayHomeValue> InningsScoreList;  // -1 for an inning a side did not bat
    DTOs::AwayHomeValue H{0, 0};
    DTOs::AwayHomeValue R{0, 0};
    DTOs::AwayHomeValue E{0, 0};

    // An empty 0:0 game of nine innings; the teams and their won-lost records stay.
    void Init();
    // Every field from the away and the home team's lines.
    void SetScore(const TeamData& away, const TeamData& home);

    // The line score of two team lines: their innings, -1 past a side's own count, (0, 0) up to
    // padTo entries, then the shoot-out when either side scored in it.
    static std::vector<DTOs::AwayHomeValue> LineScore(const TeamData& away, const TeamData& home, int padTo = 0);
};

}  // namespace Pellagon

#pragma once

#include <memory>
#include <numeric>
#include <vector>

#include "competitions/BattleData.h"
#include "competitions/BattleResult.h"
#include "state/MatchSchedule.h"
#include "state/PlayerData.h"
#include "state/TeamData.h"

namespace Pellagon::Testing {

// One player line of a made-up game: type 1 pitching, 2 batting, anything else neither.
struct GameLine {
    int playerId = 0;
    int type = PlayerData::BatterLine;
    Sim::Position pos = Sim::Position::CF;
    bool starter = false;
    bool mvp = false;
};

// One side of a made-up game: its club, its runs by inning and in the shoot-out, its lines.
struct GameSide {
    ConfTeamEnum team{};
    std::vector<int> innings;
    int shootout = 0;
    std::vector<GameLine> lines;
};

inline constexpr int MadeUpSchedule = 1003101;

inline std::shared_ptr<TeamData> SideLine(const GameSide& side, const Date& today) {
    auto line = std::make_shared<TeamData>(EnumValue(side.team));
    line->SetInningScores(side.innings, 0, side.shootout);
    int runs = side.shootout;
    for (int inning : side.innings)
        runs += inning > 0 ? inning : 0;
    line->SetCurrentRoundScore(runs);
    line->SetHRE(runs + 3, runs, 1);
    for (const GameLine& game : side.lines) {
        auto player = PlayerData::Create(game.playerId, EnumValue(side.team), EnumValue(game.pos), 0, game.mvp,
                                         game.starter);
        if (game.type == PlayerData::PitcherLine)
            player->SetPitcher("6.1", 5, 2, 2.5f, 1, 7, 6.5f, game.starter, today);
        else if (game.type == PlayerData::BatterLine)
            player->SetBatter(2, 1, 1, 3, 1, 0, 7.25f, today);
        else
            player->LastMatchDate = today;
        line->AddPlayer(MadeUpSchedule, player);
    }
    return line;
}

// Today's result of a game of away at home (and of the other pairings given), the record's own
// side named by battleSide.
inline std::shared_ptr<BattleResult> MadeUpGame(const GameSide& away, const GameSide& home, ConfTeamEnum battleSide,
                                                const Date& today, std::vector<GameSide> others = {}) {
    auto day = std::make_shared<Data::BattleData>();
    day->matchId = EnumValue(ConfMatchEnum::MPB);
    day->stage = 1;
    day->scheduleId = MadeUpSchedule;
    day->myBattleClubId = battleSide;
    for (const GameSide& other : others)
        day->_teams.Add(SideLine(other, today));
    day->_teams.Add(SideLine(away, today));
    day->_teams.Add(SideLine(home, today));
    auto schedule = std::make_shared<MatchSchedule>();
    schedule->scheduleId = MadeUpSchedule;
    return std::make_shared<BattleResult>(ConfDivisionEnum{}, schedule, day, BattleExp{}, 0);
}

}  // namespace Pellagon::Testing

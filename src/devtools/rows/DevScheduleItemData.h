/*
 * Holds what a season checker row displays, with -1 standing for a missing score or club. The
 * constructor takes the day's fixed facts; the battle data and playoff scores are assigned
 * separately.
 */
#pragma once

#include <memory>
#include <vector>

#include "competitions/BattleData.h"
#include "state/Date.h"
#include "ui/shell/list/MyListViewItemDataBase.h"

namespace Pellagon {

// One result of a series game.
struct VSScore {
    int awayScore = 0;
    int homeScore = 0;

    std::string ToString() const;
};

// One configured match day of the season checker, with the role's club's game once played.
struct DevScheduleItemData : MyListViewItemDataBase {
    int scheduleId = 0;
    Date date;
    int matchDays = 0;
    int awayScore = -1;
    int homeScore = -1;
    int awayTeamCode = -1;
    float awayTeamOvr = 0;
    int homeTeamCode = -1;
    float homeTeamOvr = 0;
    // The row item treats 1 as the regular season and any other value as the playoffs.
    int stage = 0;
    bool IsFinish = false;
    // Null until a game is attached; the row's click then only logs a warning.
    std::shared_ptr<Data::BattleData> battleData;
    std::vector<VSScore> playoffScores;

    // Away values come before home ones, and neighbouring ints would swap without a compile error.
    DevScheduleItemData(int scheduleId, Date date, int stage, int matchDays, int awayTeamCode, int awayScore,
                        float awayTeamOvr, int homeTeamCode, int homeScore, float homeTeamOvr, bool isFinish)
        : scheduleId(scheduleId), date(date), matchDays(matchDays), awayScore(awayScore), homeScore(homeScore),
          awayTeamCode(awayTeamCode), awayTeamOvr(awayTeamOvr), homeTeamCode(homeTeamCode), homeTeamOvr(homeTeamOvr),
          stage(stage), IsFinish(isFinish) {}
};

}  // namespace Pellagon

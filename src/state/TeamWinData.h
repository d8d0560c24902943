#pragma once

#include "state/SaveKeys.h"

namespace Pellagon::Data {

// One club's wins and losses in one competition and year.
struct TeamWinData {
    int TeamCode = 0;
    int Wins = 0;
    int Losses = 0;

    int GamePlayed() const { return Wins + Losses; }
    void Init(int code) {
        TeamCode = code;
        Wins = 0;
        Losses = 0;
    }
    void AddWins(int count) { Wins += count; }
    void AddLosses(int count) { Losses += count; }
};
SAVE_KEYS(TeamWinData, KEY(0, TeamCode), KEY(1, Wins), KEY(2, Losses));

}  // namespace Pellagon::Data

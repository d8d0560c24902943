/*
 * Holds one club's progress through a playoff round: wins and losses are added up, and the caller
 * sets the state, since no count here ends a series.
 */
#pragma once

#include <cstdint>

#include "state/Date.h"
#include "state/SaveKeys.h"

namespace Pellagon {

enum class PlayoffRoundState : std::int32_t {
    NONE = -1,
    PLAYING = 0,
    LOSE = 1,
    WIN = 2,
};

// One club's series in one playoff round.
class PlayoffRound {
public:
    int Round = 0;
    PlayoffRoundState State = PlayoffRoundState::PLAYING;
    int Wins = 0;
    int Loses = 0;
    Date FinishDate;  // the zero date until the series ends

    PlayoffRound() = default;
    explicit PlayoffRound(int round) : Round(round) {}

    void AddWins(int count) { Wins += count; }
    void AddLoses(int count) { Loses += count; }
    // Both change together because PlayoffMatch::IsMatchScoreHiddenOnUI reads the date of a
    // decided series.
    void SetState(PlayoffRoundState state, const Date& finishDate) {
        State = state;
        FinishDate = finishDate;
    }
};

SAVE_KEYS(PlayoffRound,
    KEY(0, Round),
    KEY(1, State),
    KEY(2, Wins),
    KEY(3, Loses),
    KEY(4, FinishDate));

}  // namespace Pellagon

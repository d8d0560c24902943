/*
 * Holds two rosters, a score and a player id that start empty or zero and are filled through
 * setters after construction.
 */
#pragma once

#include <utility>
#include <vector>

#include "state/EventResult.h"

namespace Pellagon {

// The All-Star rosters (event type 2004), or the All-Star game with its score and MVP (2008).
class AllStarResult : public EventResult {
public:
    std::vector<int> ALPlayerList;
    std::vector<int> NLPlayerList;
    std::pair<int, int> FinalScore{};
    int MvpPlayerId = 0;

    explicit AllStarResult(ConfRow<Pellagon::ConfEvent> event) : EventResult(std::move(event)) {}

    // Leaves the rosters to the overload without a score, which does not touch FinalScore, so a
    // score set earlier survives a later roster change.
    void SetPlayerList(std::vector<int> alList, std::vector<int> nlList, std::pair<int, int> vsScore) {
        SetPlayerList(std::move(alList), std::move(nlList));
        FinalScore = vsScore;
    }
    void SetPlayerList(std::vector<int> alList, std::vector<int> nlList) {
        ALPlayerList = std::move(alList);
        NLPlayerList = std::move(nlList);
    }
    void SetMvpPlayerId(int mvpPlayerId) { MvpPlayerId = mvpPlayerId; }
};

}  // namespace Pellagon

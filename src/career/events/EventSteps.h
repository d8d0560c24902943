#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "career/results/HomeRunVs.h"
#include "state/DraftPlayer.h"

namespace Pellagon {

// The season events that the timeline's processors call and other managers own: the All-Star
// rosters and game, the home-run derby and the draft board. The processors take the game's own
// unless a test has put scripted ones in their place.
class EventSteps {
public:
    virtual ~EventSteps() = default;

    // The two All-Star rosters (AL, NL); stores the candidates.
    virtual bool MakeAllStarMemberList(std::vector<int>& alList, std::vector<int>& nlList) = 0;
    // The two sides of the game, its final score and its MVP.
    virtual void MatchAllStar(std::vector<int>& alList, std::vector<int>& nlList, std::pair<int, int>& vsScore,
                              int& mvpPlayerId) = 0;
    // The whole derby: the pairings of rounds 1 to 3.
    virtual void MakeHomeRun(std::vector<std::vector<HomeRunVs>>& vsList) = 0;
    // This year's draft board, picks included.
    virtual std::vector<Data::DraftPlayer> MakeDraftPlayerList() = 0;

    // The game's own steps.
    static std::shared_ptr<EventSteps> Game();
};

}  // namespace Pellagon

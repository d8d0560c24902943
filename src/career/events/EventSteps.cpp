/*
 * Connects the abstract steps to the managers that carry them out: All-Star and home-run calls go
 * to AllStarManager, the draft board to DraftManager.
 */
#include "career/events/EventSteps.h"

#include "career/AllStarManager.h"
#include "career/DraftManager.h"

namespace Pellagon {
namespace {

// Holds no state and only forwards, so one instance can serve all callers.
class GameEventSteps : public EventSteps {
public:
    bool MakeAllStarMemberList(std::vector<int>& alList, std::vector<int>& nlList) override {
        return AllStarManager::Instance().MakeAllStarMemberList(alList, nlList);
    }
    void MatchAllStar(std::vector<int>& alList, std::vector<int>& nlList, std::pair<int, int>& vsScore,
                      int& mvpPlayerId) override {
        AllStarManager::Instance().MatchAllStar(alList, nlList, vsScore, mvpPlayerId);
    }
    void MakeHomeRun(std::vector<std::vector<HomeRunVs>>& vsList) override {
        AllStarManager::Instance().MakeHomeRun(vsList);
    }
    std::vector<Data::DraftPlayer> MakeDraftPlayerList() override {
        return DraftManager::Instance().MakeDraftPlayerList();
    }
};

}  // namespace

std::shared_ptr<EventSteps> EventSteps::Game() {
    // Built on the first call and shared from then on; C++ makes this initialisation safe even if
    // two threads arrive together.
    static auto steps = std::make_shared<GameEventSteps>();
    return steps;
}

}  // namespace Pellagon

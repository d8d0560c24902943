#include "career/events/EventSteps.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

#include "career/CareerTexts.h"

namespace Pellagon {
namespace {

[[noreturn]] void NotBuilt(std::string_view step) {
    throw std::logic_error(fmt::format(CareerTexts::EventStepNotBuilt, step));
}

// The All-Star and draft managers arrive on their own; each replaces its line here.
class GameEventSteps : public EventSteps {
public:
    bool MakeAllStarMemberList(std::vector<int>&, std::vector<int>&) override {
        NotBuilt("AllStarManager::MakeAllStarMemberList");
    }
    void MatchAllStar(std::vector<int>&, std::vector<int>&, std::pair<int, int>&, int&) override {
        NotBuilt("AllStarManager::MatchAllStar");
    }
    void MakeHomeRun(std::vector<std::vector<HomeRunVs>>&) override { NotBuilt("AllStarManager::MakeHomeRun"); }
    std::vector<Data::DraftPlayer> MakeDraftPlayerList() override { NotBuilt("DraftManager::MakeDraftPlayerList"); }
};

}  // namespace

std::shared_ptr<EventSteps> EventSteps::Game() {
    static auto steps = std::make_shared<GameEventSteps>();
    return steps;
}

}  // namespace Pellagon

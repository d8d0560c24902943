#include "career/popups/PopSteps.h"

#include <fmt/format.h>

#include <stdexcept>

#include "career/CareerTexts.h"

namespace Pellagon {
namespace {

[[noreturn]] void NotBuilt(std::string_view call) {
    throw std::logic_error(fmt::format(CareerTexts::PopStepNotBuilt, call));
}

// The award and draft managers arrive with their own issues; each replaces its line here.
class GamePopSteps : public PopSteps {
public:
    std::vector<AwardPlayer> MakeMVPPlayers(int) override { NotBuilt("AwardManager::MakeMVPPlayers"); }
    std::vector<ConfTeamEnum> GetMiPBTeamCandidates(int) override { NotBuilt("DraftManager::GetMiPBTeamCandidates"); }
};

}  // namespace

std::shared_ptr<PopSteps> PopSteps::Game() { return std::make_shared<GamePopSteps>(); }

}  // namespace Pellagon

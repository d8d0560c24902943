/*
 * Forwards the chain's requests for the MVP ballot and the draft candidates to the game's award
 * and draft managers.
 */
#include "career/popups/PopSteps.h"

#include "career/AwardManager.h"
#include "career/DraftManager.h"

namespace Pellagon {
namespace {

class GamePopSteps : public PopSteps {
public:
    std::vector<AwardPlayer> MakeMVPPlayers(int year) override { return AwardManager::Instance().MakeMVPPlayers(year); }
    std::vector<ConfTeamEnum> GetMiPBTeamCandidates(int count) override {
        return DraftManager::Instance().GetMiPBTeamCandidates(count);
    }
};

}  // namespace

// The object holds no state, so a new one can replace another freely.
std::shared_ptr<PopSteps> PopSteps::Game() { return std::make_shared<GamePopSteps>(); }

}  // namespace Pellagon

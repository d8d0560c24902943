#include "career/RoleSteps.h"

#include <fmt/format.h>

#include <stdexcept>

#include "career/CareerTexts.h"
#include "career/TrainManager.h"

namespace Pellagon {
namespace {

[[noreturn]] void NotBuilt(std::string_view step) {
    throw std::logic_error(fmt::format(CareerTexts::RoleStepNotBuilt, step));
}

// The messages and the season flow arrive with their own managers; each replaces
// its lines here.
class GameRoleSteps : public RoleSteps {
public:
    void CreateRetireMessage() override { NotBuilt("MessageFactory::CreateRetireMessage"); }
    void CreateTextMessage(const std::string&) override { NotBuilt("MessageFactory::CreateTextMessage"); }
    void CreateEnergyMessage(int, MessageState) override { NotBuilt("MessageFactory::CreateEnergyMessage"); }
    void CreateStatusMessage(RoleStatus) override { NotBuilt("MessageFactory::CreateStatusMessage"); }
    bool ExistMsgType(ConfMainMsgTypeEnum) override { NotBuilt("MessageManager::ExistMsgType"); }
    std::vector<std::shared_ptr<MessageBase>> GetInjuredMsgs() override { NotBuilt("MessageManager::GetInjuredMsgs"); }
    void AutoCompleteMsgType(ConfMainMsgTypeEnum) override { NotBuilt("MessageManager::AutoCompleteMsgType"); }
    void PromoteToNextLeague(ConfMatchEnum, ConfTeamEnum) override { NotBuilt("RoleDataUtil::PromoteToNextLeague"); }
    Data::TrainData InitATrainData(PlayerDuty duty) override {
        return GameLogic::TrainManager::Instance().InitATrainData(duty);
    }
};

}  // namespace

std::shared_ptr<RoleSteps> RoleSteps::Game() {
    static auto steps = std::make_shared<GameRoleSteps>();
    return steps;
}

}  // namespace Pellagon

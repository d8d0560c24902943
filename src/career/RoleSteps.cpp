#include "career/RoleSteps.h"

#include <fmt/format.h>

#include <stdexcept>

#include "career/CareerTexts.h"
#include "career/TrainManager.h"
#include "career/MessageFactory.h"
#include "career/MessageManager.h"

namespace Pellagon {
namespace {

[[noreturn]] void NotBuilt(std::string_view step) {
    throw std::logic_error(fmt::format(CareerTexts::RoleStepNotBuilt, step));
}

// The season flow arrives with its own manager; it replaces its line here.
class GameRoleSteps : public RoleSteps {
public:
    void CreateRetireMessage() override { MessageFactory::CreateRetireMessage(); }
    void CreateTextMessage(const std::string& content) override { MessageFactory::CreateTextMessage(content); }
    void CreateEnergyMessage(int energy, MessageState state) override { MessageFactory::CreateEnergyMessage(energy, state); }
    void CreateStatusMessage(RoleStatus status) override { MessageFactory::CreateStatusMessage(status); }
    bool ExistMsgType(ConfMainMsgTypeEnum type) override { return MessageManager::Instance().ExistMsgType(type); }
    std::vector<std::shared_ptr<MessageBase>> GetInjuredMsgs() override {
        return MessageManager::Instance().GetInjuredMsgs();
    }
    void AutoCompleteMsgType(ConfMainMsgTypeEnum type) override { MessageManager::Instance().AutoCompleteMsgType(type); }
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

/*
 * Connects the role manager to the game's own message factory, message manager, training manager
 * and promotion code by forwarding each step to them. The adapter holds no state, so one instance
 * serves every caller, and the promotion step turns the club into the plain number its target
 * takes.
 */
#include "career/RoleSteps.h"

#include "career/TrainManager.h"
#include "career/MessageFactory.h"
#include "career/MessageManager.h"
#include "career/RoleDataUtil.h"

namespace Pellagon {
namespace {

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
    void PromoteToNextLeague(ConfMatchEnum league, ConfTeamEnum club) override {
        RoleDataUtil::PromoteToNextLeague(league, EnumValue(club));
    }
    Data::TrainData InitATrainData(PlayerDuty duty) override {
        return GameLogic::TrainManager::Instance().InitATrainData(duty);
    }
};

}  // namespace

// The instance is made once, on the first call, even when threads arrive together, and the static
// pointer keeps it for the rest of the program.
std::shared_ptr<RoleSteps> RoleSteps::Game() {
    static auto steps = std::make_shared<GameRoleSteps>();
    return steps;
}

}  // namespace Pellagon

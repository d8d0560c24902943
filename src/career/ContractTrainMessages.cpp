/*
 * Sends the contract and training messages of the career code to whichever receiver is in place.
 * By default that is GameMessages, which passes each call straight on to MessageFactory or
 * MessageManager; Use can put another in its place, and Get gives callers the one that holds at
 * that moment.
 */
#include "career/ContractTrainMessages.h"

#include <mutex>

#include "career/MessageManager.h"

namespace Pellagon {
namespace {

class GameMessages : public ContractTrainMessages {
public:
    void CreateTextMessage(const std::string& content) override { MessageFactory::CreateTextMessage(content); }
    void CreateContractMessage(const std::string& clubName, ContractMessageTypeValueEnum typeVal,
                               std::optional<MessageState> state) override {
        MessageFactory::CreateContractMessage(clubName, typeVal, state);
    }
    void CreateCommonTrainMessage(int days, int allotTotalExp, const std::vector<int>& allotAbilitys,
                                  const std::vector<int>& levelUpAbility) override {
        MessageFactory::CreateCommonTrainMessage(days, allotTotalExp, allotAbilitys, levelUpAbility);
    }
    void CreateSkillCoachMessage(int value) override { MessageFactory::CreateSkillCoachMessage(value); }
    void CreateEnergyCoachMessage(int value) override { MessageFactory::CreateEnergyCoachMessage(value); }
    void CreateSkillTrainMessageWhenComplete(const ConfSkillTrain& skillCfg, int oldLevel, int newLevel,
                                             int totalExp) override {
        MessageFactory::CreateSkillTrainMessageWhenComplete(skillCfg, oldLevel, newLevel, totalExp);
    }
    bool ExistMsgType(ConfMainMsgTypeEnum type) override { return MessageManager::Instance().ExistMsgType(type); }
};

std::mutex usedMutex;
std::shared_ptr<ContractTrainMessages> used;

}  // namespace

void ContractTrainMessages::Use(std::shared_ptr<ContractTrainMessages> messages) {
    std::lock_guard lock(usedMutex);
    used = std::move(messages);
}

std::shared_ptr<ContractTrainMessages> ContractTrainMessages::Get() {
    // Built once, on the first call, and kept for the whole run, so it is there to fall back to
    // after Use(nullptr).
    static auto game = std::make_shared<GameMessages>();
    std::lock_guard lock(usedMutex);
    // Gives back a shared pointer, so a caller in the middle of a message keeps its receiver alive
    // when Use replaces it.
    return used ? used : game;
}

}  // namespace Pellagon

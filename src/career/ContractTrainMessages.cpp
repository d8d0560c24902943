#include "career/ContractTrainMessages.h"

#include <fmt/format.h>

#include <mutex>
#include <stdexcept>
#include <string_view>

#include "career/CareerTexts.h"

namespace Pellagon {
namespace {

[[noreturn]] void NotBuilt(std::string_view call) {
    throw std::logic_error(fmt::format(CareerTexts::MessageCallNotBuilt, call));
}

class GameMessages : public ContractTrainMessages {
public:
    void CreateTextMessage(const std::string&) override { NotBuilt("MessageFactory::CreateTextMessage"); }
    void CreateContractMessage(const std::string&, ContractMessageTypeValueEnum, std::optional<MessageState>) override {
        NotBuilt("MessageFactory::CreateContractMessage");
    }
    void CreateCommonTrainMessage(int, int, const std::vector<int>&, const std::vector<int>&) override {
        NotBuilt("MessageFactory::CreateCommonTrainMessage");
    }
    void CreateSkillCoachMessage(int) override { NotBuilt("MessageFactory::CreateSkillCoachMessage"); }
    void CreateEnergyCoachMessage(int) override { NotBuilt("MessageFactory::CreateEnergyCoachMessage"); }
    void CreateSkillTrainMessageWhenComplete(const ConfSkillTrain&, int, int, int) override {
        NotBuilt("MessageFactory::CreateSkillTrainMessageWhenComplete");
    }
    bool ExistMsgType(ConfMainMsgTypeEnum) override { NotBuilt("MessageManager::ExistMsgType"); }
};

std::mutex usedMutex;
std::shared_ptr<ContractTrainMessages> used;

}  // namespace

void ContractTrainMessages::Use(std::shared_ptr<ContractTrainMessages> messages) {
    std::lock_guard lock(usedMutex);
    used = std::move(messages);
}

std::shared_ptr<ContractTrainMessages> ContractTrainMessages::Get() {
    static auto game = std::make_shared<GameMessages>();
    std::lock_guard lock(usedMutex);
    return used ? used : game;
}

}  // namespace Pellagon

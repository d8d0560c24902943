#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "career/MessageFactory.h"
#include "foundation/config/enums/ConfMainMsgTypeEnum.h"
#include "foundation/config/records/ConfSkillTrain.h"
#include "state/MessageBase.h"

namespace Pellagon {

// The main-screen messages that the contract and training managers make: the game's go to the
// message factory and manager, and tests record the calls.
class ContractTrainMessages {
public:
    virtual ~ContractTrainMessages() = default;

    virtual void CreateTextMessage(const std::string& content) = 0;
    virtual void CreateContractMessage(const std::string& clubName, ContractMessageTypeValueEnum typeVal,
                                       std::optional<MessageState> state) = 0;
    virtual void CreateCommonTrainMessage(int days, int allotTotalExp, const std::vector<int>& allotAbilitys,
                                          const std::vector<int>& levelUpAbility) = 0;
    virtual void CreateSkillCoachMessage(int value) = 0;
    virtual void CreateEnergyCoachMessage(int value) = 0;
    virtual void CreateSkillTrainMessageWhenComplete(const ConfSkillTrain& skillCfg, int oldLevel, int newLevel,
                                                     int totalExp) = 0;
    // A message of the kind that is not handled yet.
    virtual bool ExistMsgType(ConfMainMsgTypeEnum type) = 0;

    // The messages every later call makes; nullptr gives the game's own back.
    static void Use(std::shared_ptr<ContractTrainMessages> messages);
    static std::shared_ptr<ContractTrainMessages> Get();
};

}  // namespace Pellagon

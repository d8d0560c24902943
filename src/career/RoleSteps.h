#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/config/enums/ConfMainMsgTypeEnum.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/config/enums/PlayerDuty.h"
#include "state/MessageBase.h"
#include "state/TrainData.h"
#include "state/rules/GameUtil.h"

namespace Pellagon {

// The parts of a role's life that other parts of the game own: its main-screen messages, its
// promotion into the next league and its new training record. The role manager takes the game's
// own unless a test has put scripted ones in their place.
class RoleSteps {
public:
    virtual ~RoleSteps() = default;

    virtual void CreateRetireMessage() = 0;
    virtual void CreateTextMessage(const std::string& content) = 0;
    virtual void CreateEnergyMessage(int currentEnergy, MessageState state) = 0;
    virtual void CreateStatusMessage(RoleStatus status) = 0;
    // A message of the kind that is not handled yet (an auto-completed one counts).
    virtual bool ExistMsgType(ConfMainMsgTypeEnum type) = 0;
    // The injury messages not handled yet, in list order.
    virtual std::vector<std::shared_ptr<MessageBase>> GetInjuredMsgs() = 0;
    virtual void AutoCompleteMsgType(ConfMainMsgTypeEnum type) = 0;

    virtual void PromoteToNextLeague(ConfMatchEnum league, ConfTeamEnum club) = 0;
    // For the club the role summary names.
    virtual Data::TrainData InitATrainData(PlayerDuty duty) = 0;

    // The game's own steps.
    static std::shared_ptr<RoleSteps> Game();
};

}  // namespace Pellagon

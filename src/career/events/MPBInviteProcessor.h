#pragma once

#include <memory>

#include "career/GameLogic.h"
#include "career/events/IEventProcessor.h"
#include "career/results/EventProperties.h"
#include "career/results/MPBInviteResult.h"

namespace Pellagon {

// The top league's invitation of an MiPB role past its second MiPB year.
class GameLogic::MPBInviteProcessor final : public IEventProcessor<MPBInviteProperties, MPBInviteResult> {
public:
    bool IsTriggerable(const MPBInviteProperties& properties) override;
    std::shared_ptr<MPBInviteResult> Execute(const MPBInviteProperties& properties) override;
};

}  // namespace Pellagon

#pragma once

#include <memory>

#include "career/GameLogic.h"
#include "career/events/IEventProcessor.h"
#include "career/results/EventProperties.h"
#include "career/results/NationalInviteResult.h"

namespace Pellagon {

// The national team's call-up in a tournament's year; the role may be passed over.
class GameLogic::NationalInviteProcessor final : public IEventProcessor<NationalInviteProperties, NationalInviteResult> {
public:
    bool IsTriggerable(const NationalInviteProperties& properties) override;
    std::shared_ptr<NationalInviteResult> Execute(const NationalInviteProperties& properties) override;
};

}  // namespace Pellagon

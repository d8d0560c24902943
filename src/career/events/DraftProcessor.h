#pragma once

#include <memory>

#include "career/GameLogic.h"
#include "career/events/IEventProcessor.h"
#include "career/results/EventProperties.h"
#include "career/results/DraftResult.h"

namespace Pellagon {

// The draft of a CLB role: the invitation (3002) from its second CLB year at 20 or older, the
// board (4002), and the promotion (7001) of a drafted role.
class GameLogic::DraftProcessor final : public IEventProcessor<DraftProperties, DraftResult> {
public:
    bool IsTriggerable(const DraftProperties& properties) override;
    std::shared_ptr<DraftResult> Execute(const DraftProperties& properties) override;
};

}  // namespace Pellagon

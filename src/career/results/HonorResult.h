#pragma once

#include "foundation/config/enums/ConfHonorEnum.h"
#include "state/EventResult.h"

namespace Pellagon {

// The role has earned an honour (event type 4004).
class HonorResult : public EventResult {
public:
    ConfHonorEnum HonorId{};

    explicit HonorResult(ConfHonorEnum honorId) : EventResult(ConfEventTypeEnum::HonorGet), HonorId(honorId) {}
};

}  // namespace Pellagon

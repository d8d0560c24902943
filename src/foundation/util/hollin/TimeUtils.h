#pragma once

#include "foundation/util/TimeBase.h"

#include <cstdint>

namespace Hollin {

// The makers' copy of the game's clocks, with clocks of its own.
class TimeUtils : public Pellagon::BasicTimeUtils<TimeUtils> {
public:
    static std::int64_t GetNowUtcTameStamp();
    static std::int64_t GetNowUtcTameStampEx();
};

}  // namespace Hollin

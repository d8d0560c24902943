/*
 * Takes milliseconds from the game's clock and derives whole seconds by integer division: 1999
 * gives 1.
 */
#include "foundation/util/hollin/TimeUtils.h"

#include "foundation/util/TimeUtils.h"

namespace Hollin {

std::int64_t TimeUtils::GetNowUtcTameStamp() { return GetNowUtcTameStampEx() / 1000; }

std::int64_t TimeUtils::GetNowUtcTameStampEx() { return Pellagon::TimeUtils::GetNowUtcMilliseconds(); }

}  // namespace Hollin

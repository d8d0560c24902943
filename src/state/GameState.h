#pragma once

#include "foundation/config/NamedEnum.h"

namespace Pellagon {

// The outcome of a round, handed from the round's worker thread to the main thread. ERROR: the
// round ended on an exception; it is never saved.
PELLAGON_NAMED_ENUM(GameState, (None, -1), (COMMON, 0), (CD_DIAMOND, 1), (CD_COMMON, 2), (END, 3), (ERROR, 4))

}  // namespace Pellagon

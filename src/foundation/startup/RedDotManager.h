#pragma once

#include "foundation/core/Singleton.h"

namespace Pellagon {

// Holds nothing yet: the red dots of the tabs are computed by the screens that show them.
class RedDotManager : public Singleton<RedDotManager> {
private:
    friend class Singleton<RedDotManager>;
    RedDotManager() = default;
};

}  // namespace Pellagon

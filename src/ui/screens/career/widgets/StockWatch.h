#pragma once

#include "platform/Event.h"

#include <functional>

namespace Pellagon {

// One handler joined to the three change events of the player's stock (diamonds, money, goods),
// and left again; a cell joins when it is enabled and leaves when it is disabled.
class StockWatch {
public:
    void Join(const std::function<void()>& onChange);
    // Also safe when nothing was joined.
    void Leave();

private:
    Event<>::Handle diamond_{}, money_{}, goods_{};
};

}  // namespace Pellagon

#pragma once

#include "app/Wiring.h"

namespace Pellagon::Bench {

// The game's ports, filled once for every benchmark of the binary.
inline void FillPortsOnce() {
    static const bool filled = (Wiring::FillPorts(), true);
    (void)filled;
}

}  // namespace Pellagon::Bench

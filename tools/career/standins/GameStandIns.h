#pragma once

namespace Pellagon::Testing {

// Every stand-in of a screen the game shows but that is not built yet: the chain's, the hub's and
// the contract's.
void RegisterGameStandIns();

}  // namespace Pellagon::Testing

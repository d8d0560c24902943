#pragma once

namespace Pellagon {

// Tells the player when a save fails between rounds (a recovery, a purchase, a login's account).
// A round's own failed save ends the round on an error, and the round's press shows that tip.
class SaveFailureTip {
public:
    // Listens to every failed save from now on; a second call adds nothing.
    static void Listen();
};

}  // namespace Pellagon

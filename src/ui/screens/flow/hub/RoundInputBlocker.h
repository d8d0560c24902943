#pragma once

namespace Pellagon::Platform {
class GameObject;
}

namespace Pellagon {

// While a round runs on its worker, the game state belongs to the worker: a see-through cover over
// every screen takes each tap so that no screen acts, and nothing stays selected for a key. It is
// never drawn, so drawing goes on as before.
class RoundInputBlocker {
public:
    // Above everything the frame draws, sorted canvases of screens included.
    static constexpr int SortingOrder = 30000;
    static constexpr const char* NodeName = "roundInputBlocker";

    // Covers the frame whose root is given; made there the first time.
    static void Cover(Platform::GameObject& frameRoot);
    static void Uncover(Platform::GameObject& frameRoot);
};

}  // namespace Pellagon

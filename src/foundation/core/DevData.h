#pragma once

#include <atomic>
#include <string>

namespace Pellagon {

// Switches the developer panel sets to force outcomes while testing, and the game server's grant
// of the panel on this device; all off in every new process and never saved. The flags are read by the round's worker thread, hence atomic. The texts belong
// to the panel's season check on the main thread.
struct DevData {
    static inline std::atomic<bool> injuryRate100{false};
    static inline std::atomic<bool> draw{false};
    static inline std::atomic<bool> mustBeWin{false};
    static inline std::atomic<bool> mustBeLose{false};
    static inline std::atomic<bool> clutchIWin{false};
    static inline std::atomic<bool> clutchILose{false};
    static inline std::atomic<bool> isAllStarIn{false};
    static inline std::atomic<bool> forceShopDailyRefresh{false};
    static inline std::atomic<bool> freeAds{false};
    static inline std::atomic<bool> toolsGranted{false};
    static inline std::string mvpStatStr;
    static inline std::string vardelStr;
    static inline std::string quarrin;
};

}  // namespace Pellagon

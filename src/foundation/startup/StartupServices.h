#pragma once

#include <functional>
#include <string>

namespace Pellagon {

// What the start-up calls of the layers above foundation: the online services, the game logic's
// user id, and the shell's background music and tips. The executable fills it from those layers
// before the start scene runs its first frame; a hook left empty is logged as missing when the
// start-up reaches it.
struct StartupServices {
    std::function<void()> StartSendLog;        // event-log sender (and its IP-country lookup)
    std::function<std::string()> GetUuid;      // the device's user id, made on first use
    std::function<void()> InitAnalytics;       // analytics and crash SDK
    std::function<void()> InitSocialSdk;
    std::function<void()> InitAd;              // ads SDK adapter
    std::function<void()> StartLogOnlineTime;  // the online-time report
    std::function<void()> StopBgm;
    std::function<void()> StartBgm;
    std::function<void(const std::string&)> ShowTip;
};

}  // namespace Pellagon

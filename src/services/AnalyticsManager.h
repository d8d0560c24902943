#pragma once

#include "foundation/core/Singleton.h"

namespace Pellagon {

// The analytics and crash-reporting SDK. Here the crash SDK is the platform's crash sink, ready at
// once: the user id and the device description are written on the next frame. Analytics events
// arrive with the online services.
class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    // Returns at once; the SDK is ready on the main thread afterwards.
    void InitAnalytics();

private:
    friend class Singleton<AnalyticsManager>;
    AnalyticsManager() = default;
};

}  // namespace Pellagon

// The tracking-consent bridge passes the platform's status on to the kept callback.
#include "platform/EngineLog.h"
#include "platform/sdk/ConsentReceiver.h"
#include "services/TrackingConsentBridge.h"

#include <gtest/gtest.h>

#include <vector>

namespace Pellagon {
namespace {

// Two requests are made before a status arrives. The second callback replaces the first, which
// must then stay silent.
TEST(TrackingConsentBridgeTest, TheLatestCallbackGetsDecimalStatusesAndOthersOnlyWarn) {
    Platform::EngineLog::SetStderrEnabled(false);
    std::vector<int> first, second;
    TrackingConsentBridge::RequestConsent([&](int status) { first.push_back(status); });
    TrackingConsentBridge::RequestConsent([&](int status) { second.push_back(status); });
    EXPECT_EQ(TrackingConsentBridge::ConsentStatus(), 0);

    const std::uint64_t warnings = Platform::EngineLog::WarningCount();
    // "3" and "-1" are whole decimal numbers and reach the callback. "authorized", the empty text
    // and "2x" each warn instead, which makes three warnings. "2x" is refused as a whole and not
    // read as 2.
    for (const char* status : {"3", "authorized", "", "2x", "-1"})
        Platform::Sdk::ConsentReceiver::Deliver(status);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, (std::vector<int>{3, -1}));
    EXPECT_EQ(Platform::EngineLog::WarningCount() - warnings, 3u);
    Platform::EngineLog::SetStderrEnabled(true);
}

}  // namespace
}  // namespace Pellagon

#pragma once

#include <functional>
#include <string_view>

namespace Pellagon {

// The bridge for the platform's tracking-consent request. It asks the platform nothing: it keeps
// the caller's callback and passes on a status the platform's native side may deliver. Nothing in
// the game calls it yet. Main thread only.
class TrackingConsentBridge {
public:
    // Keeps the callback, replacing an earlier one, and listens for the platform's status.
    static void RequestConsent(std::function<void(int status)> callback);
    // Always 0: no consent was asked of the platform.
    static int ConsentStatus() { return 0; }
    // The platform's status as decimal text, passed on to the kept callback; a text that is not a
    // decimal number is a warning and calls nothing.
    static void OnConsentStatus(std::string_view status);

private:
    static inline std::function<void(int)> getAuthorizationStatusAction;
};

}  // namespace Pellagon

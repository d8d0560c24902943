/*
 * Keeps one callback in a static slot and turns the platform's status text into a number for it,
 * so RequestConsent has to run before a status arrives.
 */
#include "services/TrackingConsentBridge.h"

#include "foundation/core/BaseDebug.h"
#include "foundation/util/Utility.h"
#include "platform/sdk/ConsentReceiver.h"
#include "services/ServicesTexts.h"

#include <fmt/format.h>

namespace Pellagon {

void TrackingConsentBridge::RequestConsent(std::function<void(int status)> callback) {
    getAuthorizationStatusAction = std::move(callback);
    Platform::Sdk::ConsentReceiver::Listen(&TrackingConsentBridge::OnConsentStatus);
    BaseDebug::Log(ServicesTexts::LogConsentRequested);
}

void TrackingConsentBridge::OnConsentStatus(std::string_view status) {
    std::optional<int> parsed = Utility::TryParseInt(status);
    if (!parsed) {
        BaseDebug::LogWarning(fmt::format(ServicesTexts::LogConsentBadStatus, status));
        return;
    }
    // The callback stays in its slot after running, so a second status calls it again. With none
    // kept, the status is only logged.
    if (getAuthorizationStatusAction)
        getAuthorizationStatusAction(*parsed);
    BaseDebug::Log(fmt::format(ServicesTexts::LogConsentStatus, *parsed));
}

}  // namespace Pellagon

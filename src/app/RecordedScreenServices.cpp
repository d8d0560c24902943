/*
 * Logs each screen-service call by name through Record; the two review calls then go on to
 * RatingPromptManager, while the others end at the log line.
 */
#include "app/RecordedScreenServices.h"

#include "app/AppTexts.h"
#include "platform/EngineLog.h"
#include "services/RatingPromptManager.h"

#include <fmt/format.h>

namespace Pellagon {

void RecordedScreenServices::Record(std::string_view call) {
    Platform::EngineLog::Info(fmt::format(AppTexts::ScreenServiceCall, call));
}

void RecordedScreenServices::LogShowEnterButton() { Record("LogShowEnterButton"); }
void RecordedScreenServices::LogLogin() { Record("LogLogin"); }
void RecordedScreenServices::LogCreateRole() { Record("LogCreateRole"); }
// The callback is left unnamed and never run, so a caller must not wait for it to go on.
void RecordedScreenServices::CheckGameUpdate(std::function<void(int, std::string, std::string)>) {
    Record("CheckGameUpdate");
}
void RecordedScreenServices::CheckChineseIp(std::function<void()>) { Record("CheckChineseIp"); }
bool RecordedScreenServices::HasDeveloperPermission() {
    Record("HasDeveloperPermission");
    return false;
}
void RecordedScreenServices::RequestReview() {
    // The log line comes first, so it is written even if the rating manager throws.
    Record("RequestReview");
    RatingPromptManager::Instance().ShopReviewDevice();
}

void RecordedScreenServices::TrigShopReview() {
    Record("TrigShopReview");
    RatingPromptManager::Instance().TrigShopReview();
}

}  // namespace Pellagon

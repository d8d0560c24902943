/*
 * Decides by count, amount and precision text which events go to the SDKs; an empty optional means
 * that nothing is to be sent.
 */
#include "services/SdkEventFilter.h"

#include "services/ServicesTexts.h"

#include <algorithm>

namespace Pellagon {

std::optional<std::string> SdkEventFilter::StagePassEvent(int passedStages) {
    if (passedStages < 1 || passedStages > 8)
        return std::nullopt;
    return std::string(ServicesTexts::StagePassEventPrefix) + std::to_string(passedStages);
}

std::optional<std::string> SdkEventFilter::ShowAdsEvent(int adCount) {
    // 20 gives show_ads_20, while 25 and 110 give nothing.
    if (adCount < 10 || adCount > 100 || adCount % 10 != 0)
        return std::nullopt;
    return std::string(ServicesTexts::ShowAdsEventPrefix) + std::to_string(adCount);
}

bool SdkEventFilter::TakesRevenue(double revenue, std::string_view precision) {
    const auto& accepted = ServicesTexts::RevenuePrecisions;
    // NaN fails the comparison with 0, and the precision must match an accepted text exactly, case
    // included.
    return revenue > 0 && std::find(accepted.begin(), accepted.end(), precision) != accepted.end();
}

}  // namespace Pellagon

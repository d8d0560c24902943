#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Pellagon {

// Which game events the analytics and social SDKs receive, and under which names: both wrappers
// ask here, so that they filter alike.
class SdkEventFilter {
public:
    // Counts 1 to 8 only.
    static std::optional<std::string> StagePassEvent(int passedStages);
    // 10, 20, ..., 100 only.
    static std::optional<std::string> ShowAdsEvent(int adCount);
    // A revenue above 0 with one of the accepted precision texts.
    static bool TakesRevenue(double revenue, std::string_view precision);
};

}  // namespace Pellagon

/*
 * Reads the device's UTC clock as Unix seconds or milliseconds and builds clock and month-day
 * texts, with each number padded by one shared helper.
 */
#include "foundation/util/TimeUtils.h"

#include "foundation/util/UtilTexts.h"

#include <fmt/format.h>

#include <chrono>

namespace Pellagon {
namespace {

// The width is a minimum: 7 becomes 07, while 100 keeps its three digits.
std::string Number(std::int64_t n) { return fmt::format(fmt::runtime(UtilTexts::NumberFormat), n); }

}  // namespace

std::int32_t TimeUtils::GetNowUtcSeconds() {
    using namespace std::chrono;
    // UtcNow is already UTC, so the local-time epoch is not involved.
    return static_cast<std::int32_t>(duration_cast<seconds>(UtcNow().time_since_epoch()).count());
}

std::int64_t TimeUtils::GetNowUtcMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(UtcNow().time_since_epoch()).count();
}

std::string TimeUtils::GetTimeString(std::int64_t seconds) {
    // 3725 seconds give 01, 02 and 05.
    return fmt::format("{}{}{}{}{}", Number(seconds / 3600), UtilTexts::PairSeparator, Number(seconds % 3600 / 60),
                       UtilTexts::PairSeparator, Number(seconds % 60));
}

std::string TimeUtils::FormatMMDDForUI(int month, int day) {
    return fmt::format("{}{}{}", Number(month), UtilTexts::MonthDaySeparator, Number(day));
}

}  // namespace Pellagon

#pragma once

#include <string_view>

// Fixed texts of the online services.
namespace Pellagon::ServicesTexts {

// Event-log records kept headless.
inline constexpr std::string_view RegistrationRecord = "registration";
inline constexpr std::string_view OnlineTimeRecord = "online time";
inline constexpr std::string_view DiamondRecord = "diamond reason {} amount {:+}";
inline constexpr std::string_view HonorRecord = "honor {} year {}";
inline constexpr std::string_view EquipmentRecord = "equipment {} level {}";
inline constexpr std::string_view StagePassRecord = "stage passed {}";
inline constexpr std::string_view StagePassKey = "StagePassCount";

inline constexpr std::string_view LogEventLogStarted =
    "event log: no server is configured in this build; records are kept in memory";
inline constexpr std::string_view LogRecord = "event log: {}";
inline constexpr std::string_view LogOnlineTimeFailed = "event log: online time failed: {}";
inline constexpr std::string_view LogAnalyticsReady = "analytics: crash reporting ready";
inline constexpr std::string_view LogSocialSdkAbsent = "social SDK: none in this build";
inline constexpr std::string_view LogAdSdkAbsent = "ads SDK: none in this build; no rewarded video can be shown";

}  // namespace Pellagon::ServicesTexts

#pragma once

#include <array>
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
inline constexpr std::string_view LogAnalyticsCheckFailed = "analytics: dependencies unavailable, status {}";
inline constexpr std::string_view LogAdSdkAbsent = "ads SDK: none in this build; no rewarded video can be shown";

// The events of the analytics and social SDKs, alike in both.
inline constexpr std::string_view StagePassEventPrefix = "stage_pass_";
inline constexpr std::string_view PlayerRetireEvent = "player_retire";
inline constexpr std::string_view ShowAdsEventPrefix = "show_ads_";
inline constexpr std::string_view AdRevenueEvent = "ad_revenue";
inline constexpr std::string_view RevenueCurrency = "USD";
inline constexpr std::array<std::string_view, 3> RevenuePrecisions = {"publisher_defined", "exact", "estimated"};
inline constexpr std::string_view SocialValueKey = "value";
inline constexpr std::string_view SocialCurrencyKey = "currency";

// The social SDK.
inline constexpr std::string_view LogSocialSdkReady = "social SDK: started ({})";
inline constexpr std::string_view LogSocialSdkFailed = "social SDK: the start did not finish";
inline constexpr std::string_view LogShareFailed = "social SDK: share failed: {}";
inline constexpr std::string_view LogShareCancelled = "cancelled";
inline constexpr std::string_view LogShared = "social SDK: shared as {}";
inline constexpr std::string_view LogSharedWithoutId = "social SDK: shared, no post id";

// Members of resources/settings.json.
inline constexpr std::string_view HttpCaFileMember = "httpCaFile";
inline constexpr std::string_view AllowLoopbackHttpMember = "allowLoopbackHttp";
inline constexpr std::string_view IpCountryEndpointMember = "ipCountryEndpoint";

// The HTTP service.
inline constexpr std::string_view DefaultContentType = "application/octet-stream";
inline constexpr std::string_view ContentTypeHeader = "Content-Type";
inline constexpr std::string_view GetSucceeded = "ok";
inline constexpr std::string_view BadHeaderEntry = "header entry {} of {} is not a name, a colon and a value; nothing was sent";
inline constexpr std::string_view LogPostFailed = "HTTP POST failed: {}";

// The IP country lookup.
inline constexpr std::string_view IpCountryKey = "ip_country";
inline constexpr std::string_view IpCountryTimeKey = "ip_country_request_time";
inline constexpr std::string_view IpCountryUserAgent = "Pellagon";
inline constexpr std::string_view UserAgentHeader = "User-Agent";
inline constexpr std::string_view LogIpCountryThrottled = "IP country: asked {} s ago, not again within 60 s";
inline constexpr std::string_view LogIpCountryCode = "IP country: reply gives '{}'";
inline constexpr std::string_view LogIpCountryFailed = "IP country: {}";
inline constexpr std::string_view IpCountryReplyNotObject = "the reply is not a JSON object";

// The review prompt.
inline constexpr std::string_view StoreReviewKey = "store_review_handed_over";
inline constexpr std::string_view LogReviewAlreadyDealtWith = "review prompt: already answered or closed twice";
inline constexpr std::string_view LogReviewHandOver = "review prompt: handing over to the store's review";
inline constexpr std::string_view LogReviewHandOverFailed = "review prompt: the store's review did not start: {}";
inline constexpr std::string_view LogReviewRequestFailed = "store review: the request failed with error {}";
inline constexpr std::string_view LogReviewNoWindow = "review prompt: no review window is wired";

// The tracking consent.
inline constexpr std::string_view LogConsentRequested = "tracking consent: the callback waits for the platform";
inline constexpr std::string_view LogConsentStatus = "tracking consent: status {}";
inline constexpr std::string_view LogConsentBadStatus = "tracking consent: status '{}' is not a decimal number";

}  // namespace Pellagon::ServicesTexts

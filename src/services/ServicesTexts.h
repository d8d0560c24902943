/*
 * Gathers the strings and a few numbers that the online services log, send, store or look up, so
 * that each has a single definition. Texts with {} are format strings, whose callers must pass the
 * values in the order of the placeholders. Wire names, settings keys and configuration members are
 * agreements with a server, with data saved on the device or with a file, so changing one needs
 * the other side changed too. The log and error wording has no such partner unless its comment
 * says so.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Fixed texts of the online services.
namespace Pellagon::ServicesTexts {

// The event-log channel's wire format, shared with the test server.
inline constexpr std::string_view LogDataPoint = "|";
inline constexpr std::string_view LogOtherDataPoint = "/";
// Already ends with the "|" of LogDataPoint, so no further separator belongs directly after it.
inline constexpr std::string_view LogDataStart = "PLG1|";
// Holds characters that are not hex digits, so a signature never runs into it.
inline constexpr std::string_view SignStart = "#sig:";
inline constexpr std::string_view LogContentType = "text/plain; charset=utf-8";
inline constexpr std::string_view ClutchScoreJoin = ":";
inline constexpr std::size_t LogFixedFieldCount = 8;

// The type text of each event kind.
namespace LogType {
inline constexpr std::string_view Reg = "reg";
inline constexpr std::string_view CreateRole = "create_role";
inline constexpr std::string_view Login = "login";
inline constexpr std::string_view OnlineTime = "online_time";
inline constexpr std::string_view LoadAd = "load_ad";
inline constexpr std::string_view ShowAd = "show_ad";
inline constexpr std::string_view Diamond = "diamond";
inline constexpr std::string_view SeasonPass = "season_pass";
inline constexpr std::string_view Retire = "retire";
inline constexpr std::string_view AdRevenue = "ad_revenue";
inline constexpr std::string_view AgeInfo = "age_info";
inline constexpr std::string_view SaveData = "save_data";
inline constexpr std::string_view SignCoach = "sign_coach";
inline constexpr std::string_view AbilityLevel = "ability_level";
inline constexpr std::string_view Equipment = "equipment";
inline constexpr std::string_view Clutch = "clutch";
inline constexpr std::string_view Match = "match";
inline constexpr std::string_view Honor = "honor";
// The text is the full word, unlike the constant's name; search logs for the text.
inline constexpr std::string_view Achiev = "achievement";
inline constexpr std::string_view Contract = "contract";
}  // namespace LogType

// Takes what was queued first, then the number waiting.
inline constexpr std::string_view LogEventQueued = "event log: {} queued, {} waiting";
inline constexpr std::string_view LogEventDropped = "event log: queue full, {} dropped";
// Takes the kind of record first, then the reason.
inline constexpr std::string_view LogEventLost = "event log: a {} record was lost: {}";
inline constexpr std::string_view LogSendFailed = "event log: a record was lost on its way out: {}";
// Takes the name of the empty settings member, so the reader knows which one to fill in.
inline constexpr std::string_view LogEventLogNoKey = "settings: '{}' is empty; the event log stays off";

// The report facade.
inline constexpr std::string_view StagePassKey = "StagePassCount";
// The minutes one online-time record stands for. Must agree with
// ReportLogManager::kOnlineTimeSeconds (180 s = 3 min), or the reported time drifts from the time
// played.
inline constexpr int OnlineTimeMinutes = 3;
// An info line: the start-up tests look for it.
inline constexpr std::string_view LogShowEnterButton = "event report: enter button shown";
// Used when either the role or its mini data is missing, since the age info needs both.
inline constexpr std::string_view LogAgeInfoWithoutRole = "event report: no role loaded, no age info sent";
// Logged for NaN and negative amounts; 0 does not lead here.
inline constexpr std::string_view LogBadRevenue = "event report: revenue {} is not a positive number; nothing sent";
namespace Crumb {
// These breadcrumbs have no placeholders, so a crash report shows which event happened but no ids,
// amounts or ad positions.
inline constexpr std::string_view Reg = "report: registration";
inline constexpr std::string_view CreateRole = "report: role created";
inline constexpr std::string_view Login = "report: login";
inline constexpr std::string_view LoadAdTrig = "report: ad load started";
inline constexpr std::string_view LoadAdSuccess = "report: ad loaded";
inline constexpr std::string_view ShowAdTrig = "report: ad show requested";
// Left only while the account record is loaded, so its absence does not prove that no ad was
// rewarded.
inline constexpr std::string_view ShowAdSuccess = "report: ad rewarded";
inline constexpr std::string_view Diamond = "report: diamonds changed";
inline constexpr std::string_view StagePass = "report: stage passed";
inline constexpr std::string_view PlayerRetire = "report: player retired";
}  // namespace Crumb

// ReportLogManager logs this when the routine could not be started, not when a single record
// fails.
inline constexpr std::string_view LogOnlineTimeFailed = "event log: online time failed: {}";
inline constexpr std::string_view LogAnalyticsReady = "analytics: crash reporting ready";
inline constexpr std::string_view LogAnalyticsCheckFailed = "analytics: dependencies unavailable, status {}";

// The events of the analytics and social SDKs, alike in both.
inline constexpr std::string_view StagePassEventPrefix = "stage_pass_";
inline constexpr std::string_view PlayerRetireEvent = "player_retire";
// Completed by a multiple of ten, which gives ten names from show_ads_10 to show_ads_100.
inline constexpr std::string_view ShowAdsEventPrefix = "show_ads_";
// Equal to LogType::AdRevenue but for another receiver, so either can change without the other.
inline constexpr std::string_view AdRevenueEvent = "ad_revenue";
// ReportLogManager::LogAdRevenue passes an amount without a currency, so the currency is fixed
// here.
inline constexpr std::string_view RevenueCurrency = "USD";
// The size must match the number of texts. With 3 kept and only two texts listed, the last element
// would be an empty view, and SdkEventFilter::TakesRevenue would then accept an empty precision.
inline constexpr std::array<std::string_view, 3> RevenuePrecisions = {"publisher_defined", "exact", "estimated"};
inline constexpr std::string_view SocialValueKey = "value";
inline constexpr std::string_view SocialCurrencyKey = "currency";

// The social SDK.
inline constexpr std::string_view LogSocialSdkReady = "social SDK: started ({})";
inline constexpr std::string_view LogSocialSdkFailed = "social SDK: the start did not finish";
inline constexpr std::string_view LogShareFailed = "social SDK: share failed: {}";
inline constexpr std::string_view LogShareCancelled = "cancelled";
inline constexpr std::string_view LogShared = "social SDK: shared as {}";
// A text of its own, because LogShared would end in an empty id.
inline constexpr std::string_view LogSharedWithoutId = "social SDK: shared, no post id";
inline constexpr std::string_view ShareContentUrl = "https://pellagon.example/play";
inline constexpr std::string_view ShareTitle = "Pellagon";
inline constexpr std::string_view ShareDescription = "A baseball career, from college to the hall of fame.";
inline constexpr std::string_view SharePhotoUrl = "https://pellagon.example/share.png";
inline constexpr std::string_view ShareSuccessTipKey = "share_success_tip";

// The rewarded video.
inline constexpr std::string_view AdUnitIdMember = "adUnitId";
inline constexpr std::string_view AdsOffMember = "adsOff";
inline constexpr std::string_view LogAdSdkStartFailed = "ads SDK: the start failed";
inline constexpr std::string_view LogAdClicked = "ads: the player clicked the ad";
inline constexpr std::string_view LogAdLoadFailed = "ads: a rewarded ad did not load";
inline constexpr std::string_view AdLoadTimedOut = "no answer within {} s";
// Has no placeholder: the cause is appended after the trailing space. Passed to a formatter as it
// stands, it would leave the cause out.
inline constexpr std::string_view CrashAdLoadFailed = "ad load failed: ";
inline constexpr std::string_view CrashAdShowFailed = "ad show failed: ";
namespace AdCrumb {
// The "ads: " prefix sets these steps apart from the "report: " breadcrumbs of ReportLogManager,
// which also cover loading and showing ads.
inline constexpr std::string_view InitSdk = "ads: starting the SDK";
inline constexpr std::string_view SdkReady = "ads: SDK started";
inline constexpr std::string_view Load = "ads: loading";
inline constexpr std::string_view Show = "ads: showing";
inline constexpr std::string_view Loaded = "ads: loaded";
inline constexpr std::string_view LoadFailed = "ads: load failed";
inline constexpr std::string_view Displayed = "ads: displayed";
inline constexpr std::string_view RevenuePaid = "ads: revenue paid";
inline constexpr std::string_view Hidden = "ads: hidden";
inline constexpr std::string_view DisplayFailed = "ads: display failed";
inline constexpr std::string_view Rewarded = "ads: reward received";
}  // namespace AdCrumb

// The game server's command channel, shared with the test server.
inline constexpr std::string_view GameServerEndpointMember = "gameServerEndpoint";
inline constexpr std::string_view GameServerKeyMember = "gameServerKey";
// One key and its value; pairs are joined with CommandSeparator, as in msgId=5&mailId=12.
inline constexpr std::string_view CommandPairFormat = "{}={}";
inline constexpr std::string_view CommandSeparator = "&";
// Lower case, so a plain prefix comparison fails for an address that spells the scheme in
// capitals.
inline constexpr std::string_view HttpsScheme = "https://";
namespace CommandKey {
inline constexpr std::string_view MsgId = "msgId";
inline constexpr std::string_view Uuid = "uuid";
inline constexpr std::string_view Version = "version";
inline constexpr std::string_view Platform = "platform";
inline constexpr std::string_view MailId = "mailId";
}  // namespace CommandKey
inline constexpr std::string_view PlatformAndroid = "android";
inline constexpr std::string_view PlatformOther = "desktop";
// Differs from PlatformAndroid only in the capital A. Comparisons are case-sensitive, so neither
// can stand in for the other.
inline constexpr std::string_view AndroidPlatformName = "Android";
// The reply: its data object, the fields read from it, and the paths (JSON pointers into the data
// object) of the mail list and of a read mail's reward text.
namespace ReplyKey {
inline constexpr std::string_view Data = "data";
// Here and in Link and Permission the constant's name differs from the key in the reply; the
// quoted text is what the server's answer must contain.
inline constexpr std::string_view UpdateLevel = "level";
inline constexpr std::string_view Content = "content";
inline constexpr std::string_view Link = "url";
inline constexpr std::string_view Permission = "gm";
inline constexpr std::string_view Restricted = "restricted";
inline constexpr std::string_view Code = "code";
inline constexpr std::string_view Reward = "reward";
// The leading slash makes it a JSON pointer; a plain key lookup would search for a member whose
// name contains the slash. Seen from the whole reply, the list is at /data/mails.
inline constexpr std::string_view MailListPath = "/mails";
// The same member as Reward, written as a pointer; the two have to change together.
inline constexpr std::string_view RewardPath = "/reward";
}  // namespace ReplyKey
// The fields of one mail of the list; its content and reward keys are the ones above.
namespace MailKey {
inline constexpr std::string_view Id = "id";
inline constexpr std::string_view Title = "title";
inline constexpr std::string_view State = "state";
inline constexpr std::string_view SendTime = "sendTime";
inline constexpr std::string_view ExpireTime = "expireTime";
}  // namespace MailKey
// Crash details name the command and the sizes, never what was sent or answered.
inline constexpr std::string_view CommandSentDetail = "{} bytes";
// Takes the result code first, then the size of the answer.
inline constexpr std::string_view CommandBackDetail = "code {}, {} bytes";
// Fits the code's place in CommandBackDetail, which then reads "code none, 0 bytes".
inline constexpr std::string_view NoCode = "none";
inline constexpr std::string_view LogServerNoKey = "settings: '{}' is empty; the game server stays off";
// Takes the command, then the reason. The Command texts below are worded as such reasons: lower
// case, with no prefix of their own.
inline constexpr std::string_view LogCommandFailed = "game server: {} failed: {}";
inline constexpr std::string_view CommandOff = "the game server is off";
inline constexpr std::string_view CommandNoAnswer = "no answer";
inline constexpr std::string_view CommandNotJson = "the reply is not a JSON object";
inline constexpr std::string_view CommandNoData = "the reply has no data object";
// Takes the field's name, then the expected kind with its article: "'level' is missing or not a
// number".
inline constexpr std::string_view CommandNoField = "'{}' is missing or not {}";
inline constexpr std::string_view CommandCode = "result code {}";
inline constexpr std::string_view CommandNoRole = "no role is loaded (mail {})";
inline constexpr std::string_view CommandNotVerified = "the answer did not come over HTTPS; it is ignored";
// Takes the seconds passed, then the seconds left. With a gap of 30 s, a request 10 s after the
// last one reads "10 s ago, again in 20 s".
inline constexpr std::string_view LogMailGap = "game server: mail asked for {} s ago, again in {} s";
// Takes the element's place in the list, then the reason; it speaks of one skipped element, not of
// the whole list.
inline constexpr std::string_view LogBadMail = "mail list: element {} skipped: {}";
inline constexpr std::string_view BadMailRepeated = "mail id {} is listed twice; the first is kept";
// Takes the mail's id, the entry as it was received and the reason, for which the BadReward texts
// below are meant.
inline constexpr std::string_view LogBadMailReward = "mail {}: reward entry '{}' skipped: {}";
inline constexpr std::string_view BadRewardKind = "only resources and goods";
inline constexpr std::string_view BadRewardId = "no such id in the configuration";
// Covers 0 as well as negative counts.
inline constexpr std::string_view BadRewardCount = "the count is not positive";
// An entry such as 1:20:3 has the right form; 1:20 and 1:x:3 do not.
inline constexpr std::string_view BadRewardFormat = "not three whole numbers type:id:count";

// Members of resources/settings.json.
inline constexpr std::string_view HttpCaFileMember = "httpCaFile";
inline constexpr std::string_view AllowLoopbackHttpMember = "allowLoopbackHttp";
// Without an endpoint under this name, IpCountryLookup::StartRequest returns without a request and
// without a log line.
inline constexpr std::string_view IpCountryEndpointMember = "ipCountryEndpoint";
inline constexpr std::string_view EventLogEndpointMember = "eventLogEndpoint";
inline constexpr std::string_view EventLogKeyMember = "eventLogKey";

// The HTTP service.
inline constexpr std::string_view DefaultContentType = "application/octet-stream";
inline constexpr std::string_view ContentTypeHeader = "Content-Type";
inline constexpr std::string_view GetSucceeded = "ok";
// Takes the entry's place, then the number of entries. One bad entry stops the whole request.
inline constexpr std::string_view BadHeaderEntry = "header entry {} of {} is not a name, a colon and a value; nothing was sent";
inline constexpr std::string_view LogPostFailed = "HTTP POST failed: {}";

// The IP country lookup.
inline constexpr std::string_view IpCountryKey = "ip_country";
// Holds the Unix seconds as decimal text. Without a readable value here, the 60-second throttle
// does not carry over from one run to the next.
inline constexpr std::string_view IpCountryTimeKey = "ip_country_request_time";
inline constexpr std::string_view IpCountryUserAgent = "Pellagon";
inline constexpr std::string_view UserAgentHeader = "User-Agent";
// The 60 is also written in IpCountryLookup::RequestCountryCodeByIp; change both together.
inline constexpr std::string_view LogIpCountryThrottled = "IP country: asked {} s ago, not again within 60 s";
// Shows '' when the reply has no usable country_code member. The code is logged as received,
// before it is checked and upper-cased.
inline constexpr std::string_view LogIpCountryCode = "IP country: reply gives '{}'";
inline constexpr std::string_view LogIpCountryFailed = "IP country: {}";
// Also the message for text that is not JSON at all.
inline constexpr std::string_view IpCountryReplyNotObject = "the reply is not a JSON object";

// The review prompt.
inline constexpr std::string_view StoreReviewKey = "store_review_handed_over";
inline constexpr std::string_view LogReviewAlreadyDealtWith = "review prompt: already answered or closed twice";
inline constexpr std::string_view LogReviewHandOver = "review prompt: handing over to the store's review";
// For an exception while the routine is being started; LogReviewRequestFailed below is for an
// error number the store's request came back with.
inline constexpr std::string_view LogReviewHandOverFailed = "review prompt: the store's review did not start: {}";
inline constexpr std::string_view LogReviewRequestFailed = "store review: the request failed with error {}";
// Logged as an error when the prompt is due but SetReviewWindow has not supplied a window.
inline constexpr std::string_view LogReviewNoWindow = "review prompt: no review window is wired";

// The tracking consent.
inline constexpr std::string_view LogConsentRequested = "tracking consent: the callback waits for the platform";
inline constexpr std::string_view LogConsentStatus = "tracking consent: status {}";
// Quotes the status as text, since it could not be read as a number; the quotes make an empty one
// visible.
inline constexpr std::string_view LogConsentBadStatus = "tracking consent: status '{}' is not a decimal number";

}  // namespace Pellagon::ServicesTexts

/*
 * Turns game events into signed text records and posts them to a log server, at most one a second.
 * The Log methods put their values into text and pass them to AddLog, which moves the work to the
 * main thread. There Enqueue has WireRecord add the device fields and the signature, and appends
 * the result to a bounded queue. StartSendLog starts the routine that empties the queue from the
 * front. Events may be logged before that call and wait in the queue; without a configured channel
 * they are discarded.
 */
#include "services/eventlog/ServerLogManager.h"

#include "career/GameLogic.h"
#include "foundation/config/AppSettings.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/RoundGate.h"
#include "foundation/startup/GameManager.h"
#include "foundation/util/hollin/CodecUtils.h"
#include "foundation/util/hollin/Platform.h"
#include "platform/Device.h"
#include "platform/Routine.h"
#include "services/IpCountryLookup.h"
#include "services/ServicesTexts.h"
#include "services/http/HttpService.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "state/StatePorts.h"
#include "state/UserAbility.h"

#include <fmt/format.h>

#include <array>

namespace Pellagon {
namespace {

using Values = ServerLogManager::Values;

Platform::Routine SendEverySecond() {
    // The loop has no end of its own; it runs as long as GameManager keeps the routine.
    for (;;) {
        co_await Platform::WaitRealSeconds{1};
        ServerLogManager::Instance().CallUpdateAction();
    }
}

// The day is taken when the Log method runs, whereas the device fields are read later, when
// Enqueue builds the record.
std::string TodayText() { return FastLink::Today().ToIntString(); }

std::string Flag(bool value) { return value ? "1" : "0"; }

// For text from outside. WireRecord cleans the type and the device fields but takes the other
// values as they come, so free text has to pass through here first.
std::string Text(std::string_view outside) { return ServerLogManager::ChangedataPointStrToOther(outside); }

// Read on the main thread when the record is built.
std::array<std::string, ServicesTexts::LogFixedFieldCount - 1> DeviceFields() {
    // Fields carry no names and are told apart by position, so adding or moving one changes the
    // record for whoever reads it. The minus one in the size accounts for the type, which
    // WireRecord writes first.
    return {GameLogic::GameMgr().GetUuid(),  Platform::Device::AppVersion(),     Platform::Device::Model(),
            Platform::Device::OSName(),      Platform::Device::SystemLanguage(), Hollin::Platform::GetCountryCode(),
            IpCountryLookup::CountryCode()};
}

}  // namespace

void ServerLogManager::StartSendLog() {
    // A second call would otherwise start a second routine and double the sending rate.
    if (isStartSendLogOnce_)
        return;
    isStartSendLogOnce_ = true;
    GameManager::Instance().StartRoutine(SendEverySecond());
    // The country of an earlier run is in use at once, until the lookup answers.
    IpCountryLookup::ReadSavedCountryCode();
    IpCountryLookup::RequestCountryCodeByIp();
}

void ServerLogManager::AddLog(std::string_view type, Values others) {
    // The work runs later, when the text behind the view may be gone, so the type is copied into a
    // string.
    RoundGate::Post([type = std::string(type), others = std::move(others)] {
        ServerLogManager::Instance().Enqueue(type, others);
    });
}

// Replaces each field separator, so that a value cannot split into two fields. If the separator
// were "|" and its replacement "/", "a|b" would be found at 1, give "a" and "/", go on from 2 and
// end as "a/b". The separator must not be empty, or the search would never move forward.
std::string ServerLogManager::ChangedataPointStrToOther(std::string_view text) {
    std::string changed;
    changed.reserve(text.size());
    for (std::size_t at = 0;;) {
        const std::size_t found = text.find(ServicesTexts::LogDataPoint, at);
        // With no further match the count is far too large, and substr cuts it to the rest of the
        // text. That rest may be empty when the text ends in a separator.
        changed.append(text.substr(at, found - at));
        if (found == std::string_view::npos)
            return changed;
        changed.append(ServicesTexts::LogOtherDataPoint);
        at = found + ServicesTexts::LogDataPoint.size();
    }
}

std::string ServerLogManager::WireRecord(std::string_view type, const Values& others, std::string_view logKey) {
    std::string record = ChangedataPointStrToOther(type);
    for (const std::string& field : DeviceFields()) {
        record.append(ServicesTexts::LogDataPoint);
        record.append(ChangedataPointStrToOther(field));
    }
    for (const std::string& value : others) {
        // Each value brings its separator in front, so an event without values, such as LogReg,
        // ends right after the device fields.
        record.append(ServicesTexts::LogDataPoint);
        record.append(value);
    }
    // The hash covers the record followed by the key, without the start marker. A checker has to
    // join the same bytes in the same order; the key itself is not part of the result.
    const std::string signature = Hollin::CodecUtils::Hex(Hollin::CodecUtils::Md5(record + std::string(logKey)));
    return fmt::format("{}{}{}{}", ServicesTexts::LogDataStart, record, ServicesTexts::SignStart, signature);
}

const std::optional<ServerLogManager::Channel>& ServerLogManager::LogChannel() {
    if (channelRead_)
        return channel_;
    // Set before the settings are read, so that a missing channel is looked up, and an empty key
    // reported, only once.
    channelRead_ = true;
    std::optional<std::string> url = AppSettings::Endpoint(ServicesTexts::EventLogEndpointMember);
    std::optional<std::string> key = AppSettings::Text(ServicesTexts::EventLogKeyMember);
    // An absent key turns the log off silently, while an empty one is reported as an error;
    // neither gives a channel.
    if (key && key->empty())
        BaseDebug::LogError(fmt::format(ServicesTexts::LogEventLogNoKey, ServicesTexts::EventLogKeyMember));
    if (url && key && !key->empty())
        channel_ = Channel{std::move(*url), std::move(*key)};
    return channel_;
}

void ServerLogManager::Enqueue(std::string_view type, const Values& others) {
    const std::optional<Channel>& channel = LogChannel();
    if (!channel)
        return;
    // A full queue refuses the newest event and keeps the older ones. At one record a second, ten
    // waiting records take about ten seconds to leave.
    if (logStrList_.size() >= maxLogCacheCount) {
        BaseDebug::Log(fmt::format(ServicesTexts::LogEventDropped, type));
        return;
    }
    try {
        logStrList_.push_back(WireRecord(type, others, channel->key));
        // Never the record itself: it holds the user id, the device and the signature.
        BaseDebug::Log(fmt::format(ServicesTexts::LogEventQueued, type, logStrList_.size()));
    } catch (const std::exception& error) {
        BaseDebug::Log(fmt::format(ServicesTexts::LogEventLost, type, error.what()));
    }
}

void ServerLogManager::CallUpdateAction() {
    if (logStrList_.empty())
        return;
    // Taken out before posting, so that a record whose post throws cannot hold up those behind it.
    std::string content = std::move(logStrList_.front());
    logStrList_.pop_front();
    try {
        PostToLogServer(content);
    } catch (const std::exception& error) {
        BaseDebug::Log(fmt::format(ServicesTexts::LogSendFailed, error.what()));
    }
}

void ServerLogManager::PostToLogServer(const std::string& content) {
    const std::optional<Channel>& channel = LogChannel();
    if (!channel)
        return;
    // The empty callback ignores the answer, so a failed post is neither logged nor repeated here.
    HttpService::Instance().AsyncPost(
        channel->url, ServicesTexts::LogContentType, std::string_view(content),
        [](bool, const std::string&, const std::string&) {}, Timeout);
}

void ServerLogManager::LogReg() { AddLog(ServicesTexts::LogType::Reg, {}); }

void ServerLogManager::LogCreateRole(const Values& param) {
    Values values;
    for (const std::string& value : param)
        values.push_back(Text(value));
    AddLog(ServicesTexts::LogType::CreateRole, std::move(values));
}

void ServerLogManager::LogLogin() { AddLog(ServicesTexts::LogType::Login, {"0"}); }

void ServerLogManager::LogOnlineTime(int logOnlineTimeInMinutes) {
    AddLog(ServicesTexts::LogType::OnlineTime, {std::to_string(logOnlineTimeInMinutes)});
}

// Request and success share one record type, and the last value tells them apart: "0" for asked,
// "1" for loaded. The two show methods do the same.
void ServerLogManager::LogLoadAdTrig() { AddLog(ServicesTexts::LogType::LoadAd, {"0"}); }

void ServerLogManager::LogLoadAdSuccess() { AddLog(ServicesTexts::LogType::LoadAd, {"1"}); }

void ServerLogManager::LogShowAdTrig(std::string_view adPosition) {
    AddLog(ServicesTexts::LogType::ShowAd, {Text(adPosition), "0"});
}

void ServerLogManager::LogShowAdSuccess(std::string_view adPosition) {
    AddLog(ServicesTexts::LogType::ShowAd, {Text(adPosition), "1"});
}

void ServerLogManager::LogDiamond(ItemChangeReason changeReason, int changeCount) {
    // A change of zero is no event; a negative one is logged with its sign.
    if (changeCount == 0)
        return;
    AddLog(ServicesTexts::LogType::Diamond, {EnumToString(changeReason), std::to_string(changeCount)});
}

void ServerLogManager::LogSeasonPass(int seasonId, int myRank, int bestId) {
    AddLog(ServicesTexts::LogType::SeasonPass,
           {std::to_string(seasonId), std::to_string(myRank), std::to_string(bestId)});
}

void ServerLogManager::LogRetire() {
    std::shared_ptr<GameData> account = FastLink::GameData();
    // Logs the count that includes this retirement: a stored 2 gives "3", and a missing account
    // gives "1".
    AddLog(ServicesTexts::LogType::Retire, {std::to_string((account ? account->rebirthCount : 0) + 1)});
}

void ServerLogManager::LogAdRevenue(double revenue, std::string_view revenuePrecision, std::string_view countryCode,
                                    std::string_view networkName) {
    // The plain format keeps small amounts that std::to_string would lose: 0.0000004 becomes
    // "4e-07" instead of "0.000000".
    AddLog(ServicesTexts::LogType::AdRevenue,
           {fmt::format("{}", revenue), Text(revenuePrecision), Text(countryCode), Text(networkName)});
}

void ServerLogManager::LogAgeInfo(int age, int seasonId, const std::vector<int>& skillLevels, std::int64_t money) {
    Values values{std::to_string(age), std::to_string(seasonId)};
    // The number of levels varies, so money is found from the end: three levels make six values,
    // with money last.
    for (int level : skillLevels)
        values.push_back(std::to_string(level));
    values.push_back(std::to_string(money));
    AddLog(ServicesTexts::LogType::AgeInfo, std::move(values));
}

void ServerLogManager::LogSaveData(std::string_view file, std::uintmax_t size) {
    AddLog(ServicesTexts::LogType::SaveData, {Text(file), std::to_string(size)});
}

void ServerLogManager::LogSignCoach(int age, int matchId, int level, int type, int moneyCost, std::int64_t moneyLeft) {
    AddLog(ServicesTexts::LogType::SignCoach,
           {std::to_string(age), std::to_string(matchId), std::to_string(level), std::to_string(type),
            std::to_string(moneyCost), std::to_string(moneyLeft)});
}

void ServerLogManager::LogAbilityLevel(int duty) {
    Values values{TodayText(), std::to_string(duty)};
    // One level per ability in the list's own order and without ids, so the meaning of each value
    // depends on that order.
    for (const UserAbility& ability : StatePorts::AbilityMgr.Get()->GetAbilityList())
        values.push_back(std::to_string(ability.Level));
    AddLog(ServicesTexts::LogType::AbilityLevel, std::move(values));
}

void ServerLogManager::LogEquipment(int id, int level) {
    AddLog(ServicesTexts::LogType::Equipment, {TodayText(), std::to_string(id), std::to_string(level)});
}

void ServerLogManager::LogClutch(int awayScore, int homeScore, int duty, bool isWin) {
    // Both scores share one field, away first: 98 and 101 become "98", the join text, "101".
    AddLog(ServicesTexts::LogType::Clutch,
           {TodayText(), fmt::format("{}{}{}", awayScore, ServicesTexts::ClutchScoreJoin, homeScore),
            std::to_string(duty), Flag(isWin)});
}

void ServerLogManager::LogMatch(int matchId, int year, bool isMeIn, bool isMyTeamWin) {
    // The last value has three states: "1" for a win, "0" for a loss, and "-1" when the player was
    // not in the match, where isMyTeamWin is ignored.
    AddLog(ServicesTexts::LogType::Match, {TodayText(), std::to_string(matchId), std::to_string(year),
                                           isMeIn ? Flag(isMyTeamWin) : std::string("-1")});
}

void ServerLogManager::LogHonor(int honorId, int year) {
    AddLog(ServicesTexts::LogType::Honor, {TodayText(), std::to_string(honorId), std::to_string(year)});
}

void ServerLogManager::LogAchiev(int achvId, int playerCount, int year) {
    AddLog(ServicesTexts::LogType::Achiev,
           {TodayText(), std::to_string(achvId), std::to_string(playerCount), std::to_string(year)});
}

void ServerLogManager::LogContract(int personalGoalId) {
    AddLog(ServicesTexts::LogType::Contract, {TodayText(), std::to_string(personalGoalId)});
}

}  // namespace Pellagon

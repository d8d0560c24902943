/*
 * Finds the device's country through a web service and keeps the two-letter code both in a static
 * field and in the settings store. RequestCountryCodeByIp applies the throttle, StartRequest
 * sends, and TakeReply parses the answer and gives it to CountryCode, which checks it before
 * anything is replaced. Each stage catches its own exceptions and turns them into a log line, so a
 * failure leaves the known country untouched.
 */
#include "services/IpCountryLookup.h"

#include "foundation/config/AppSettings.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/util/Utility.h"
#include "foundation/util/hollin/TimeUtils.h"
#include "platform/Settings.h"
#include "services/ServicesTexts.h"
#include "services/http/HttpService.h"
#include "services/http/ServicesTransport.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Pellagon {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Expects an ASCII letter: among those, the ones from 'a' up are the lower-case ones. 'd' (100)
// becomes 100 - 97 + 65 = 68, 'D'.
char Upper(char letter) { return letter >= 'a' ? static_cast<char>(letter - 'a' + 'A') : letter; }

bool IsTwoAsciiLetters(std::string_view code) {
    return code.size() == 2 && IsAsciiLetter(code[0]) && IsAsciiLetter(code[1]);
}

void LogFailure(std::string_view what) { BaseDebug::Log(fmt::format(ServicesTexts::LogIpCountryFailed, what)); }

}  // namespace

IpCountryLookup::GeoReply IpCountryLookup::GeoReply::CreateFromJSON(std::string_view json) {
    // With exceptions switched off, malformed text gives a discarded value, which is not an object
    // either, so both cases end in the one throw below.
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_object())
        throw std::runtime_error(std::string(ServicesTexts::IpCountryReplyNotObject));
    GeoReply reply;
    auto code = parsed.find("country_code");
    if (code != parsed.end() && code->is_string())
        reply.country_code = code->get<std::string>();
    return reply;
}

void IpCountryLookup::CountryCode(const std::optional<std::string>& code) {
    // "us" is stored as "US"; "USA", an empty text and a missing code leave field and store as
    // they were.
    if (!code || !IsTwoAsciiLetters(*code))
        return;
    countryCode = {Upper((*code)[0]), Upper((*code)[1])};
    Platform::Settings::SetString(ServicesTexts::IpCountryKey, countryCode);
}

void IpCountryLookup::ReadSavedCountryCode() { countryCode = Platform::Settings::GetString(ServicesTexts::IpCountryKey); }

void IpCountryLookup::RequestCountryCodeByIp() {
    try {
        const std::string stored = Platform::Settings::GetString(ServicesTexts::IpCountryTimeKey);
        // A stored text that is not a number leaves lastRequestTime at the value this run already
        // has.
        if (auto parsed = Utility::TryParseLong(stored))
            lastRequestTime = *parsed;
        const std::int64_t now = Hollin::TimeUtils::Now();
        // With the last request at 1000, a call at 1059 is turned away and one at 1060 goes
        // through.
        if (now - lastRequestTime < 60) {
            BaseDebug::Log(fmt::format(ServicesTexts::LogIpCountryThrottled, now - lastRequestTime));
            return;
        }
        // Noted before the request starts, so one that fails also uses up the 60 seconds.
        lastRequestTime = now;
        Platform::Settings::SetString(ServicesTexts::IpCountryTimeKey, std::to_string(now));
        StartRequest();
    } catch (const std::exception& error) {
        LogFailure(error.what());
    }
}

void IpCountryLookup::StartRequest() {
    try {
        std::optional<std::string> endpoint = AppSettings::Endpoint(ServicesTexts::IpCountryEndpointMember);
        if (!endpoint)
            return;
        Platform::Net::HttpRequest request;
        request.url = std::move(*endpoint);
        request.headers.emplace_back(ServicesTexts::UserAgentHeader, ServicesTexts::IpCountryUserAgent);
        request.timeoutSeconds = HttpService::kChannelTimeoutSeconds;
        ServicesTransport::Get().Send(std::move(request), [](const Platform::Net::HttpReply& reply) {
            // Needs no captured object, since TakeReply is static; it has its own try block
            // because StartRequest's does not cover a callback run after it returned.
            TakeReply(reply.ok, reply.body, reply.error);
        });
    } catch (const std::exception& error) {
        LogFailure(error.what());
    }
}

void IpCountryLookup::TakeReply(bool ok, const std::string& body, const std::string& error) {
    try {
        if (!ok)
            return LogFailure(error);
        GeoReply reply = GeoReply::CreateFromJSON(body);
        BaseDebug::Log(fmt::format(ServicesTexts::LogIpCountryCode, reply.country_code.value_or("")));
        CountryCode(reply.country_code);
    } catch (const std::exception& failure) {
        LogFailure(failure.what());
    }
}

}  // namespace Pellagon

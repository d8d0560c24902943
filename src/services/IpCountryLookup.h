#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Pellagon {

// The device's country from its public address, asked of the geolocation service (the settings'
// endpoint) at most once every 60 seconds and kept in the settings store. A failed or useless
// answer keeps the country already known. Main thread only.
class IpCountryLookup {
public:
    // The local Unix seconds of the last request let through.
    static inline std::int64_t lastRequestTime = 0;

    // The geolocation service's answer.
    struct GeoReply {
        std::optional<std::string> country_code;  // empty when the member is missing or not a text
        // Throws std::runtime_error when the text is not a JSON object.
        static GeoReply CreateFromJSON(std::string_view json);
    };

    static const std::string& CountryCode() { return countryCode; }
    // Takes two ASCII letters, upper-cased, and stores them; anything else changes nothing.
    static void CountryCode(const std::optional<std::string>& code);

    // The country stored by an earlier run, or the empty default.
    static void ReadSavedCountryCode();
    // Applies the 60-second throttle, then starts the request. Never throws.
    static void RequestCountryCodeByIp();
    // Asks the service; the answer is handled on the main thread. Never throws.
    static void StartRequest();

private:
    static void TakeReply(bool ok, const std::string& body, const std::string& error);

    static inline std::string countryCode;
};

}  // namespace Pellagon

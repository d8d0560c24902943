#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Pellagon {

// The app's own settings file shipped in resources/ (settings.json, a JSON object): the values the
// game must not carry in its code, such as keys, endpoints and secrets. Read on first use and
// kept; no value read here is ever logged, only member names. Each problem with a member is logged
// once. Safe from any thread.
class AppSettings {
public:
    // The exclusive-or key of the encoded numbers; nullopt (after a logged error) when the file or
    // the member is missing or malformed.
    static std::optional<int> EncodedNumberKey();

    // A text member; nullopt after an error naming the member when it is missing or not a text.
    static std::optional<std::string> Text(std::string_view member);
    // A service's address (or secret): a text member. Empty, the service is off: one line names the
    // member and nullopt comes back, as it does after the error of a missing or mistyped one.
    static std::optional<std::string> Endpoint(std::string_view member);
    // A true-or-false member; false after an error naming the member when it is missing or mistyped.
    static bool Flag(std::string_view member);

    // Forgets what was read, so that the next use reads the file again (tests).
    static void Reload();
};

}  // namespace Pellagon

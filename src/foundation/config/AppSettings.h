#pragma once

#include <optional>

namespace Pellagon {

// The app's own settings file shipped in resources/ (settings.json, a JSON object): the values the
// game must not carry in its code. Read on first use and kept; nothing read here is ever logged.
// Safe from any thread.
class AppSettings {
public:
    // The exclusive-or key of the encoded numbers; nullopt (after a logged error) when the file or
    // the member is missing or malformed.
    static std::optional<int> EncodedNumberKey();

    // Forgets what was read, so that the next use reads the file again (tests).
    static void Reload();
};

}  // namespace Pellagon

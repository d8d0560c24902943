#pragma once

#include <string>

namespace Hollin {

// The device bridge. On this platform the device facts come from the platform layer; the phone
// operations that have no counterpart here answer as a device without them would.
class Platform {
public:
    static std::string GetCountryCode();
    // No SIM card here: the device's own country code.
    static std::string GetSimCountryCode();
    // The country's name is not known to the device here: the empty text.
    static std::string GetCountryName();
    static std::string GetSystemLanguage();
    static std::string GetPackageName();
    static bool HasExternalStoragePermission();
    static void RequestExternalStoragePermission();
    // The app's data folder stands in for external storage.
    static std::string GetExternalStorageDirectory();
    static std::string GetDeviceId();

    static void RequireIDFA();
    static void JumpToIDFASetting();
    static int GetIDFAAuthorizationStatus();
    static std::string GetIDFA();
};

}  // namespace Hollin

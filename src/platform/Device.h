#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Pellagon::Platform {

// Facts about the device and the app, and the few things the game asks of the device.
class Device {
public:
    // The system language as a locale code taken from the environment ("en", "zh-CN", "pt-BR");
    // "en" when nothing is set.
    static std::string SystemLanguage();
    // Upper-case ISO country code: the setting kDeviceCountryKey, else the locale's region, else "".
    static std::string CountryCode();
    static std::string Model();
    static std::string OSName();
    static std::string AppVersion();
    static std::string PlatformName();
    // Stable per data folder: made once and kept in the data folder.
    static std::string UniqueId();
    // True when any interface other than the loopback is up.
    static bool IsNetworkReachable();
    // Test seam: a fixed answer for IsNetworkReachable; nullopt gives the device's own back.
    static void SetNetworkReachableForTest(std::optional<bool> reachable);

    static std::string Clipboard();
    static void SetClipboard(std::string_view text);

    // Hands the address to the desktop; headless it is only logged. LastOpenedUrl is for tests.
    static void OpenURL(std::string_view url);
    static std::string LastOpenedUrl();

    // What a crash report tells of the machine. Headless there is no graphics device: its facts are
    // empty and its memory 0.
    struct HardwareFacts {
        std::string deviceName;
        std::string graphicsDeviceName;
        std::string graphicsDeviceVendor;
        std::string processorType;
        int systemMemoryMB = 0;
        int graphicsMemoryMB = 0;
        std::string graphicsApi;
    };
    static HardwareFacts Hardware();

    static constexpr const char* kDeviceCountryKey = "device_country";
};

}  // namespace Pellagon::Platform

#pragma once

#include <string_view>

// Fixed texts of the start-up and lifecycle objects: log texts, the ad-error tip's key and the
// warnings of the resource loader.
namespace Pellagon::StartupTexts {

// Localisation key of the tip shown when a rewarded video cannot be shown; {0} is the error number.
inline constexpr std::string_view AdShowErrorKey = "tip_ad_show_error";

// Log texts (fmt formats).
inline constexpr std::string_view LogRefreshRate = "Start-up: display refresh rate {}/{}";
inline constexpr std::string_view LogTargetFrameRate = "Start-up: target frame rate {}";
inline constexpr std::string_view LogAlreadyLoaded = "Start-up: the configuration is loaded already";
inline constexpr std::string_view LogServiceMissing = "Start-up: no service is registered for {}";
inline constexpr std::string_view LogPause = "Application paused: {}";
inline constexpr std::string_view LogFocus = "Application focused: {}";
inline constexpr std::string_view LogQuit = "Application quits";

// Resource loader warnings (Utility::SafeFormat formats).
inline constexpr std::string_view LogResourceBlankPath = "Resources: a resource was asked for with a blank path";
inline constexpr std::string_view LogResourceMissing = "Resources: no such resource: {0}";
inline constexpr std::string_view LogResourceFolderEmpty = "Resources: no resource of that kind in {0}";

}  // namespace Pellagon::StartupTexts

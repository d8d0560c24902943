#pragma once

#include <string_view>

// Fixed texts of the headless stand-in screens.
namespace Pellagon::Testing::StandInTexts {

inline constexpr std::string_view CoolDownCleared = "cool-down cleared";
inline constexpr std::string_view RecoverPageMissing = "RecoverUI: the stand-in has no video for page {}";

}  // namespace Pellagon::Testing::StandInTexts

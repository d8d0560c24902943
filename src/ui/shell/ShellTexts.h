#pragma once

#include <string_view>

// Fixed texts of the UI shell.
namespace Pellagon::ShellTexts {

inline constexpr std::string_view LogTip = "tip: {}";
inline constexpr std::string_view LogBgmStarted = "music: started";
inline constexpr std::string_view LogBgmStopped = "music: stopped";

}  // namespace Pellagon::ShellTexts

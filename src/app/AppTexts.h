#pragma once

#include <string_view>

// Fixed texts of the executables' wiring (fmt formats).
namespace Pellagon::AppTexts {

// The ports are named "layer::Name".
inline constexpr std::string_view PortsLeftEmpty = "pellagon: cannot start, ports left empty: {}";
inline constexpr std::string_view PortNameSeparator = ", ";
inline constexpr std::string_view ConfigurationReady = "configuration ready: {}; {} errors and {} warnings logged";
inline constexpr std::string_view RequiredTablesMissing = "the game cannot run without the tables {}";
inline constexpr std::string_view EffectWithoutRole = "CareerEffects.{}: no role is loaded";

}  // namespace Pellagon::AppTexts

#pragma once

#include <string_view>

// Fixed texts of the figure and effect stand-ins (log lines).
namespace Pellagon::Platform::EffectTexts {

inline constexpr std::string_view MissingAnimation =
    "figure {} (template {}): no animation \"{}\"; it completes at once";
inline constexpr std::string_view OnlyTrackZero = "figure {}: only track 0 plays; track {} is ignored";

}  // namespace Pellagon::Platform::EffectTexts

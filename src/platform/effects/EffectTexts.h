/*
 * Gathers the wording and resource paths used for figures; the strings with placeholders go
 * through fmt::runtime, so nothing checks at build time that they match their arguments in number
 * and order.
 */
#pragma once

#include <string_view>

// Fixed texts of the figure and effect stand-ins (log lines).
namespace Pellagon::Platform::EffectTexts {

inline constexpr std::string_view MissingAnimation =
    "figure {} (template {}): no animation \"{}\"; it completes at once";
inline constexpr std::string_view OnlyTrackZero = "figure {}: only track 0 plays; track {} is ignored";
inline constexpr std::string_view FigureResource = "figures/{}";
// Names the file in log lines; the load itself goes by FigureResource.
inline constexpr std::string_view FigureFile = "resources/figures/{}.json";
inline constexpr std::string_view BadFigureFile = "figure template {}: {}; the figure has no animations";
inline constexpr std::string_view NoFigureFile = "no such file";
inline constexpr std::string_view FigureFileShape = "not a JSON object with an \"animations\" list";
inline constexpr std::string_view BadAnimation =
    "figure template {}: animation {} needs a \"name\", a \"length\" of 0 or more seconds and an optional "
    "\"loop\" true or false; skipped";

}  // namespace Pellagon::Platform::EffectTexts

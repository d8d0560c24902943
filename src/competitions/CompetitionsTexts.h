#pragma once

#include <string_view>

// Fixed texts of the competitions (fmt formats).
namespace Pellagon::CompetitionsTexts {

inline constexpr std::string_view NoKindForKey = "MatchKinds: union key {} is no competition kind";

}  // namespace Pellagon::CompetitionsTexts

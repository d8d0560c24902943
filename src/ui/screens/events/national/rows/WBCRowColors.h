#pragma once

#include "foundation/config/enums/ConfCountryEnum.h"
#include "platform/Color.h"

namespace Pellagon::WBCRowColors {

inline constexpr Platform::Color Mine{17 / 255.0f, 111 / 255.0f, 17 / 255.0f, 1};
inline constexpr Platform::Color OtherName{1 / 255.0f, 29 / 255.0f, 66 / 255.0f, 1};
inline constexpr Platform::Color OtherWinCount{0, 95 / 255.0f, 167 / 255.0f, 1};

// Only the role's own country is marked, called up or not.
bool IsRoleCountry(ConfCountryEnum country);

}  // namespace Pellagon::WBCRowColors

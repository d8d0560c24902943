#pragma once

#include <string_view>

// The fixed texts of the career logic: log lines and error messages.
namespace Pellagon::CareerTexts {

// A manager, or an operation of one, that the career logic does not have yet.
inline constexpr std::string_view ManagerNotBuilt = "GameLogic::{}: the {} is not built yet";
inline constexpr std::string_view OperationNotBuilt = "GameLogic::{}::{}: not built yet";

}  // namespace Pellagon::CareerTexts

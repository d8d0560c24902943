/*
 * Holds the screen name for the click log and two error formats.
 */
#pragma once

#include <string_view>

// Fixed texts of the random-event choice.
namespace Pellagon::EventScreenTexts {

inline constexpr std::string_view ScreenName = "RandomChooseUI";
// Filled in order with the event id, the choices found and the number kept.
inline constexpr std::string_view ChoiceCountUnusual =
    "RandomChooseUI: ConfRandomEvent {} has {} choices, not two or three; only the first {} are offered";
inline constexpr std::string_view NoChoices =
    "RandomChooseUI: ConfRandomEventChoose has no row for ConfRandomEvent {}; the event is settled without a choice";
}  // namespace Pellagon::EventScreenTexts

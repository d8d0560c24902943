/*
 * Holds the tween library's warnings as fmt patterns whose {} takes the name of the refused call
 * or setting.
 */
#pragma once

#include <string_view>

// Fixed texts of the tween library (log lines).
namespace Pellagon::Platform::TweenTexts {

// These are formatted through fmt::runtime where Tweener uses them, so placeholders are not
// checked at compile time: one without an argument throws when the warning is logged.
inline constexpr std::string_view InSequence = "tween: {} on a tween inside a sequence does nothing; control its sequence";
inline constexpr std::string_view AlreadyStarted = "tween: {} after the tween has started does nothing";
// Takes two arguments, in this order: what was negative, then its value.
inline constexpr std::string_view Negative = "tween: negative {} {}, 0 used";
inline constexpr std::string_view SequenceStarted = "tween sequence: {} after the sequence has started does nothing";
inline constexpr std::string_view StepNotLive = "tween sequence: {} of a tween that is not live does nothing";
inline constexpr std::string_view StepSequenced = "tween sequence: {} of a tween that already sits in a sequence does nothing";
inline constexpr std::string_view StepStarted = "tween sequence: {} of a tween that has already started does nothing";
inline constexpr std::string_view StepContainsSequence = "tween sequence: {} of the sequence itself or one holding it does nothing";

}  // namespace Pellagon::Platform::TweenTexts

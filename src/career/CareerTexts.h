#pragma once

#include <string_view>

// The fixed texts of the career logic: log lines and error messages.
namespace Pellagon::CareerTexts {

// A manager, or an operation of one, that the career logic does not have yet.
inline constexpr std::string_view ManagerNotBuilt = "GameLogic::{}: the {} is not built yet";
inline constexpr std::string_view OperationNotBuilt = "GameLogic::{}::{}: not built yet";

inline constexpr std::string_view RoundStepNotBuilt = "RoundManager: the round's step {} is not built yet";

// The round.
inline constexpr std::string_view RoundWithoutRole = "RoundManager::{}: no role is loaded";
inline constexpr std::string_view LogAgeWithoutCoolDown = "RoundManager.CheckSeasonCD: ConfMatchCD has no row of age {}; no cool-down";
inline constexpr std::string_view LogTimelineWithoutEvent = "RoundManager: ConfTimeline row {} has EventId 0; skipped";
inline constexpr std::string_view TimelineEventMissing = "RoundManager: ConfTimeline row {} names event {}, which has no ConfEvent row";
inline constexpr std::string_view LogRoundEndedEarly = "RoundManager.Next: the round ended early on day {} of {}";
inline constexpr std::string_view LogRoundUnknownFailure = "RoundManager.Next: the round ended early on an unknown exception";

// The localisation key of the tip shown when a round ends on an error.
inline constexpr std::string_view RoundFailedTipKey = "tip_round_failed";

}  // namespace Pellagon::CareerTexts

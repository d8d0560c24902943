#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/Position.h"
#include "sim/Runner.h"

namespace Pellagon::Sim {

// Text helpers of the play-by-play lines.
struct LoggerUtil {
    static std::string GetOrdinal(std::optional<int> n);
    static std::string GetBaseName(int base);
    static std::string_view GetSpeedName(std::string_view speed);
    static std::string_view GetDistanceName(std::string_view distance);
    static std::string GetPlayerName(std::optional<int> pid);
    static std::string GetDirectionInfield(std::string_view direction);
    // A ball to the left or right that the center fielder (a position value) takes goes to the gap.
    static std::string GetDirectionOutfield(std::string_view direction, std::optional<int> fielder = std::nullopt);
    // Where an infield pop-up goes.
    static std::string GetDirectionPopUp(std::string_view direction);
    // A fielder by the position's display name; a neutral phrase, with a warning, for a position
    // without one.
    static std::string GetFielderName(Position pos);
    static std::string FormatRunnersText(const Runners& runners, bool ignoreStationary, bool sideRetired);
};

}  // namespace Pellagon::Sim

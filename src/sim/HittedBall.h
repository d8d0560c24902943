#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "foundation/config/NamedEnum.h"
#include "sim/PlayByPlayRecords.h"
#include "sim/Position.h"
#include "sim/SimTexts.h"

namespace Pellagon::Sim {

// A batted ball: its type, direction, speed and, for a fly, its distance class.
PELLAGON_NAMED_ENUM(HittedBallResultType, (outOfPlay, 0), (ground), (line), (fly))
PELLAGON_NAMED_ENUM(HittedBallDirect, (None, 0), (outOfPlay), (farLeftFoul), (farRightFoul), (farLeft), (left),
                    (middle), (right), (farRight))
PELLAGON_NAMED_ENUM(HittedBallSpeedType, (None, 0), (soft), (normal), (hard))

struct DoBattedBallResult {
    HittedBallResultType type = HittedBallResultType::outOfPlay;
    HittedBallDirect direction = HittedBallDirect::None;
    std::string_view distance = SimTexts::DefaultDistance;
    HittedBallSpeedType speed = HittedBallSpeedType::None;

    // Distance class 1 (infield pop-up) to 5 (over the fence); 0 for a ball that is no fly.
    int DistanceClass() const;
    // Equal to a PALog type when the lower-cased member names match (ground, line, fly).
    bool operator==(PALogType logType) const;
    // That PALog type; PlateAppearance for a ball out of play.
    PALogType LogType() const;
};

// The outcome of a ball in play.
struct GetBattedBallOutcomeResult {
    HitResultLog::Result result = HitResultLog::Result::Unknown;
    Position hitTo = Position::None;
    bool hit = false;
    InlineList<Position, 3> posDefense;  // the fielder reached and at most two throws
    int numBases = 1;
    std::optional<int> fieldersChoiceOrDoublePlayIndex;
    std::optional<Position> pErrorIfNotHit;
};

}  // namespace Pellagon::Sim

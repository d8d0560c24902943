/*
 * Turns a batted ball into the values its readers compare: a fly's distance text becomes its place
 * in FlyDistances, counted from 1, and its type becomes a log type.
 */
#include "sim/HittedBall.h"

namespace Pellagon::Sim {

int DoBattedBallResult::DistanceClass() const {
    if (type != HittedBallResultType::fly)
        return 0;
    for (std::size_t i = 0; i < SimTexts::FlyDistances.size(); ++i)
        if (distance == SimTexts::FlyDistances[i])
            return static_cast<int>(i) + 1;
    return 0;
}

bool DoBattedBallResult::operator==(PALogType logType) const {
    // PlateAppearance is what LogType gives a ball out of play, so it never counts as a match.
    return logType != PALogType::PlateAppearance && logType == LogType();
}

PALogType DoBattedBallResult::LogType() const {
    switch (type) {
    case HittedBallResultType::ground: return PALogType::Ground;
    case HittedBallResultType::line: return PALogType::Line;
    case HittedBallResultType::fly: return PALogType::Fly;
    default: return PALogType::PlateAppearance;
    }
}

}  // namespace Pellagon::Sim

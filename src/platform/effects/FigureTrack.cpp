/*
 * Turns the seconds played into a share of the pass, wrapped for loops, capped otherwise.
 */
#include "platform/effects/FigureTrack.h"

#include <algorithm>
#include <cmath>

namespace Pellagon::Platform {

double FigureTrack::Phase() const {
    if (length_ <= 0)
        return 1;
    if (!loop_)
        return std::min(time_ / length_, 1.0);
    return std::fmod(time_, length_) / length_;
}

}  // namespace Pellagon::Platform

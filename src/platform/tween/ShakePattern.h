#pragma once

#include "platform/Vector2.h"

#include <cstdint>
#include <vector>

namespace Pellagon::Platform {

// The path of a shake: from rest through `vibrato` points a second and back to rest. Each point
// lies roughly opposite the one before (turned 180 degrees, give or take `randomness` degrees),
// and with fadeOut its reach falls to nothing by the end. A seed fixes the path.
class ShakePattern {
public:
    ShakePattern(float seconds, int vibrato, float randomness, bool fadeOut, std::uint32_t seed);

    // The offset at a progress of 0..1, for a reach of 1 on each axis.
    Vector2 At(double progress) const;
    std::size_t PointCount() const { return points_.size(); }

private:
    std::vector<Vector2> points_;  // rest first and last
};

}  // namespace Pellagon::Platform

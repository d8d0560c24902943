/*
 * Builds a list of offsets from a seeded random walk of headings, then reads it back by straight
 * interpolation between neighbouring points.
 */
#include "platform/tween/ShakePattern.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Pellagon::Platform {

ShakePattern::ShakePattern(float seconds, int vibrato, float randomness, bool fadeOut, std::uint32_t seed) {
    // Half a second at vibrato 10 gives 5 shakes and so 7 points with the two rests. The minimum
    // of 1 keeps at least three points for At.
    const int shakes = std::max(1, static_cast<int>(std::lround(std::max(0, vibrato) * std::max(0.0f, seconds))));
    const double spread = std::clamp(randomness, 0.0f, 180.0f);
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> turn(-spread, spread);
    double heading = std::uniform_real_distribution<double>(0, 360)(random);
    points_.push_back({});
    for (int i = 0; i < shakes; ++i) {
        // Four fading shakes reach 1, 0.75, 0.5 and 0.25, and the closing rest point completes the
        // fall to 0.
        double reach = fadeOut ? double(shakes - i) / shakes : 1.0;
        double radians = heading * std::numbers::pi / 180;
        points_.push_back({static_cast<float>(std::cos(radians) * reach),
                           static_cast<float>(std::sin(radians) * reach)});
        heading += 180 + turn(random);
    }
    points_.push_back({});
}

Vector2 ShakePattern::At(double progress) const {
    double position = std::clamp(progress, 0.0, 1.0) * double(points_.size() - 1);
    // At progress 1 the position is the last index; the cap keeps index + 1 in range and makes the
    // share 1.
    auto index = std::min(static_cast<std::size_t>(position), points_.size() - 2);
    auto share = static_cast<float>(position - double(index));
    const Vector2& a = points_[index];
    const Vector2& b = points_[index + 1];
    return a + (b - a) * share;
}

}  // namespace Pellagon::Platform

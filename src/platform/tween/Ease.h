#pragma once

#include <optional>
#include <string_view>

namespace Pellagon::Platform {

// The easing curves of the tween library: linear and the Penner set. OutQuad is the default.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
};

class Easing {
public:
    static constexpr Ease Default = Ease::OutQuad;

    // The eased progress at t in 0..1: 0 at 0 and 1 at 1; back and elastic curves overshoot
    // in between.
    static double Evaluate(Ease ease, double t);

    // The curve's name as templates write it ("OutQuad"), and back; names are exact.
    static std::string_view Name(Ease ease);
    static std::optional<Ease> Parse(std::string_view name);
};

}  // namespace Pellagon::Platform

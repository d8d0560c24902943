/*
 * Maps a tween's progress t to an eased value and converts curves to and from their names.
 * Evaluate settles both ends itself and leaves the values between them to Curve, which builds most
 * curves from a few shared helpers. Name and Parse search one table, so a new curve needs both a
 * case in Curve and a row there.
 */
#include "platform/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace Pellagon::Platform {
namespace {

constexpr double kBack = 1.70158;
constexpr double kBackInOut = kBack * 1.525;
// These two set the wave length: one full swing takes 0.3 of t here, and 0.225 in the in-out
// curve.
constexpr double kElastic = 2 * std::numbers::pi / 3;
constexpr double kElasticInOut = 2 * std::numbers::pi / 4.5;

// The size must match the rows: a larger one would leave entries with an empty name, which Parse
// would then find for empty text.
constexpr std::array<std::pair<Ease, std::string_view>, 25> kNames{{
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"}, {Ease::OutSine, "OutSine"}, {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"}, {Ease::OutQuad, "OutQuad"}, {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"}, {Ease::OutCubic, "OutCubic"}, {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"}, {Ease::OutQuart, "OutQuart"}, {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"}, {Ease::OutQuint, "OutQuint"}, {Ease::InOutQuint, "InOutQuint"},
    {Ease::InBack, "InBack"}, {Ease::OutBack, "OutBack"}, {Ease::InOutBack, "InOutBack"},
    {Ease::InBounce, "InBounce"}, {Ease::OutBounce, "OutBounce"}, {Ease::InOutBounce, "InOutBounce"},
    {Ease::InElastic, "InElastic"}, {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
}};

// In, out and in-out of the power curves t^n.
double InPower(double t, int n) { return std::pow(t, n); }
double OutPower(double t, int n) { return 1 - std::pow(1 - t, n); }
// The factors make both halves meet at 0.5. For n = 2, t = 0.25 gives 2 * 0.0625 = 0.125, and t =
// 0.75 gives 1 - 0.25 / 2 = 0.875.
double InOutPower(double t, int n) {
    return t < 0.5 ? std::pow(2, n - 1) * std::pow(t, n) : 1 - std::pow(-2 * t + 2, n) / 2;
}

// Four parabolas that join at the value 1, because n is d squared. The first reaches 1 at t = 1 /
// 2.75; the next dips to 0.75 at 1.5 / 2.75 and is back at 1 at 2 / 2.75. Changing one constant
// alone opens a jump between the pieces.
double OutBounce(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

double Curve(Ease ease, double t) {
    using std::numbers::pi;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * pi / 2);
        case Ease::OutSine: return std::sin(t * pi / 2);
        case Ease::InOutSine: return -(std::cos(pi * t) - 1) / 2;
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return InPower(t, 5);
        case Ease::OutQuint: return OutPower(t, 5);
        case Ease::InOutQuint: return InOutPower(t, 5);
        // Leaves the 0 to 1 range: it dips to about -0.1 near t = 0.42, and OutBack overshoots 1
        // by as much.
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: return 1 + (kBack + 1) * std::pow(t - 1, 3) + kBack * std::pow(t - 1, 2);
        case Ease::InOutBack:
            return t < 0.5 ? std::pow(2 * t, 2) * ((kBackInOut + 1) * 2 * t - kBackInOut) / 2
                           : (std::pow(2 * t - 2, 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        // Each half runs a whole bounce at double speed and half height: t = 0.25 gives (1 -
        // OutBounce(0.5)) / 2 = (1 - 0.765625) / 2, about 0.117.
        case Ease::InOutBounce: return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        // At t = 0 the formula itself gives about -0.0005, so it relies on Evaluate for an exact
        // start.
        case Ease::InElastic: return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * kElastic);
        case Ease::OutElastic: return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * kElastic) + 1;
        case Ease::InOutElastic:
            return t < 0.5 ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * kElasticInOut)) / 2
                           : std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * kElasticInOut) / 2 + 1;
    }
    // Reached only by a value outside the enumerators, which is eased linearly.
    return t;
}

}  // namespace

double Easing::Evaluate(Ease ease, double t) {
    // Both ends are exact for every curve, so a finished tween sits on its end value.
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    return Curve(ease, t);
}

std::string_view Easing::Name(Ease ease) {
    for (const auto& [value, name] : kNames)
        if (value == ease)
            return name;
    return {};
}

// The match is exact and case-sensitive: "InQuad" is found, "inquad" gives nullopt.
std::optional<Ease> Easing::Parse(std::string_view name) {
    for (const auto& [value, text] : kNames)
        if (text == name)
            return value;
    return std::nullopt;
}

}  // namespace Pellagon::Platform

/*
 * Gives each tweened type its arithmetic through one specialisation of TweenValue, picked at
 * compile time. Vectors and colours work component by component through the float version, while
 * the integer versions round and limit their results.
 */
#pragma once

#include "platform/Color.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Pellagon::Platform {

// How a tweened type moves between two values: Lerp at an eased progress (which may overshoot 0..1
// for back and elastic curves), Add for relative ends, Snap to whole units.
template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
    // Works in double and does not clamp e: from 10 to 20 at 1.1 gives 21.
    static float Lerp(float a, float b, double e) { return static_cast<float>(a + (double(b) - a) * e); }
    static float Add(float a, float b) { return a + b; }
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    static float Snap(float v) { return std::nearbyint(v); }
};

template <>
struct TweenValue<int> {
    static int Lerp(int a, int b, double e) {
        // Rounds instead of truncating, so from 0 to 10 at 0.28 gives 3, not 2.
        double v = std::nearbyint(a + (double(b) - a) * e);
        constexpr double kLow = std::numeric_limits<int>::min(), kHigh = std::numeric_limits<int>::max();
        // An overshoot near the limits can leave the range of int, and converting such a double is
        // undefined, so it is clamped before the cast.
        return static_cast<int>(std::clamp(v, kLow, kHigh));
    }
    static int Add(int a, int b) { return a + b; }
    // Lerp has already rounded, so nothing is left to snap.
    static int Snap(int v) { return v; }
};

template <>
struct TweenValue<std::int64_t> {
    // In long double, whose 64-bit mantissa holds every 64-bit integer exactly.
    static std::int64_t Lerp(std::int64_t a, std::int64_t b, double e) {
        long double v = std::nearbyint(static_cast<long double>(a) + (static_cast<long double>(b) - a) * e);
        constexpr long double kTop = 9223372036854775807.0L;
        // Both limits are tested before the cast, which is undefined for a value out of range.
        if (v >= kTop)
            return std::numeric_limits<std::int64_t>::max();
        if (v <= -kTop - 1)
            return std::numeric_limits<std::int64_t>::min();
        return static_cast<std::int64_t>(v);
    }
    static std::int64_t Add(std::int64_t a, std::int64_t b) { return a + b; }
    static std::int64_t Snap(std::int64_t v) { return v; }
};

template <>
struct TweenValue<Vector2> {
    using F = TweenValue<float>;
    static Vector2 Lerp(Vector2 a, Vector2 b, double e) { return {F::Lerp(a.x, b.x, e), F::Lerp(a.y, b.y, e)}; }
    static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
    static Vector2 Snap(Vector2 v) { return {F::Snap(v.x), F::Snap(v.y)}; }
};

template <>
struct TweenValue<Vector3> {
    using F = TweenValue<float>;
    static Vector3 Lerp(Vector3 a, Vector3 b, double e) {
        return {F::Lerp(a.x, b.x, e), F::Lerp(a.y, b.y, e), F::Lerp(a.z, b.z, e)};
    }
    static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
    static Vector3 Snap(Vector3 v) { return {F::Snap(v.x), F::Snap(v.y), F::Snap(v.z)}; }
};

template <>
struct TweenValue<Color> {
    using F = TweenValue<float>;
    // Components are not clamped: from 0 to 1 at 1.1 gives 1.1.
    static Color Lerp(Color a, Color b, double e) {
        return {F::Lerp(a.r, b.r, e), F::Lerp(a.g, b.g, e), F::Lerp(a.b, b.b, e), F::Lerp(a.a, b.a, e)};
    }
    static Color Add(Color a, Color b) { return a + b; }
    // Colour components are fractions: snapping would only ever give 0 or 1.
    static Color Snap(Color v) { return v; }
};

// The general template has no body, so a type without a specialisation fails this test and
// TweenEngine::To refuses it at the call. Only Lerp is tested; a new specialisation needs Add and
// Snap too.
template <class T>
concept Tweenable = requires { TweenValue<T>::Lerp; };

}  // namespace Pellagon::Platform

#pragma once

#include "platform/Color.h"

#include <array>

namespace Pellagon::Platform::UI {

// A map of colours: red, green and blue each a weighted sum of the three plus an offset; alpha
// is kept. Greying and colour overlays are such maps, and any chain of them is one.
struct ColorTransform {
    // Row by row: r' = m[0] r + m[1] g + m[2] b + m[3], then g', then b'.
    std::array<float, 12> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};

    // Mixed toward each colour's own luminance by amount (0 keeps it, 1 is grey).
    static ColorTransform Grey(float amount);
    // The colour laid over by its alpha.
    static ColorTransform Over(Color color);

    Color Apply(Color color) const;
    bool IsIdentity() const { return *this == ColorTransform{}; }
    // `after` applied to what `before` gives.
    friend ColorTransform operator*(const ColorTransform& after, const ColorTransform& before);
    friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

// A component that changes the colours of the graphics on its object as they are drawn.
class IColorEffect {
public:
    virtual ~IColorEffect() = default;
    virtual ColorTransform Effect() const = 0;
};

}  // namespace Pellagon::Platform::UI

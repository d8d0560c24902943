/*
 * Builds and chains colour maps stored as three rows of four numbers. Results are not clamped, so
 * a channel may leave the 0 to 1 range.
 */
#include "platform/ui/ColorTransform.h"

namespace Pellagon::Platform::UI {

ColorTransform ColorTransform::Grey(float amount) {
    constexpr float kWeights[3] = {0.299f, 0.587f, 0.114f};
    ColorTransform grey;
    // The weights add up to 1, and so does each row, which leaves greys unchanged at any amount.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            grey.m[row * 4 + column] = (row == column ? 1 - amount : 0.0f) + amount * kWeights[column];
    return grey;
}

ColorTransform ColorTransform::Over(Color color) {
    // White at alpha 0.25 over a channel of 0.4 gives 0.75 * 0.4 + 0.25 = 0.55.
    float keep = 1 - color.a;
    return {{keep, 0, 0, color.r * color.a, 0, keep, 0, color.g * color.a, 0, 0, keep, color.b * color.a}};
}

Color ColorTransform::Apply(Color c) const {
    auto row = [&](int r) { return m[r * 4] * c.r + m[r * 4 + 1] * c.g + m[r * 4 + 2] * c.b + m[r * 4 + 3]; };
    return {row(0), row(1), row(2), c.a};
}

ColorTransform operator*(const ColorTransform& after, const ColorTransform& before) {
    ColorTransform out;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) {
            // The unstored fourth row counts as 0, 0, 0, 1, so the offset of `after` enters only
            // the last column.
            float sum = column == 3 ? after.m[row * 4 + 3] : 0.0f;
            for (int k = 0; k < 3; ++k)
                sum += after.m[row * 4 + k] * before.m[k * 4 + column];
            out.m[row * 4 + column] = sum;
        }
    return out;
}

}  // namespace Pellagon::Platform::UI

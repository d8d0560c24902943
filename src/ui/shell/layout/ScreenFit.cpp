/*
 * Blends two values linearly by the screen's shape.
 */
#include "ui/shell/layout/ScreenFit.h"

#include "foundation/util/Utility.h"

#include <algorithm>
#include <cmath>

namespace Pellagon {

float ScreenFitValue(float value169, float value219) {
    float t = Utility::GetScreenLerpT();
    float value = value169 + (value219 - value169) * std::clamp(t, 0.0f, 1.0f);
    // A NaN factor passes through clamp unchanged, so it is caught here.
    return std::isnan(value) ? value169 : value;
}

}  // namespace Pellagon

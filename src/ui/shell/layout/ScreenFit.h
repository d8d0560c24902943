#pragma once

namespace Pellagon {

// The value for the screen's shape between its 16:9 and 21:9 values: screens wider than 16:9 take
// the 16:9 value, taller than 21:9 the 21:9 one, and a screen with no size the 16:9 one.
float ScreenFitValue(float value169, float value219);

}  // namespace Pellagon

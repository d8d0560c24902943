/*
 * Draws random points and chances, with PercentageResult built on GetPointBetween.
 */
#include "foundation/util/XShake.h"

#include "foundation/util/RandUtil.h"
#include "platform/Random.h"

#include <algorithm>

namespace Pellagon {

int XShake::GetPoint(int n) {
    if (n < 0)
        return 0;
    return static_cast<int>(Platform::Random::Range(0, n + 1));
}

int XShake::GetPointBetween(int low, int high) {
    if (low == high)
        return low;
    // The bounds are put in order first, and 1 is added so that the higher can be drawn.
    return RandUtil::Range(std::min(low, high), std::max(low, high) + 1);
}

bool XShake::PercentageResult(int p) {
    if (p <= 0)
        return false;
    if (p >= 100)
        return true;
    // With p at 30, draws 1 to 30 pass.
    return p >= GetPointBetween(1, 100);
}

bool XShake::GetTrueOrFalse() { return Platform::Random::Range(0, 2) == 1; }

}  // namespace Pellagon

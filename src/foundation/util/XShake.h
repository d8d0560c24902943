#pragma once

namespace Pellagon {

// Draws of points and percentages for the reward rules.
class XShake {
public:
    // 0 when n < 0, else a uniform integer from 0 to n, n included.
    static int GetPoint(int n);
    // A uniform integer between the two, both included, whichever is larger.
    static int GetPointBetween(int low, int high);
    // True with a chance of p in 100.
    static bool PercentageResult(int p);
    static bool GetTrueOrFalse();
};

}  // namespace Pellagon

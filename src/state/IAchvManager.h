#pragma once

namespace Pellagon {

// The achievement manager of the career logic, as the saved state calls it.
class IAchvManager {
public:
    virtual ~IAchvManager() = default;
    // Nothing for a delta of 0; else the trigger's progress becomes max(stored, delta) with saveMax,
    // otherwise stored + delta (not below 0).
    virtual void UpdateProgress(int triggerId, int deltaValue, bool saveMax) = 0;
};

}  // namespace Pellagon

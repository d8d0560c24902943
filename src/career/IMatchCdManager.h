#pragma once

#include <string>

namespace Pellagon {

// The season cool-down manager of the career logic: its price in diamonds and its clearing.
class IMatchCdManager {
public:
    virtual ~IMatchCdManager() = default;

    // The encoded diamond price of clearing the running cool-down.
    virtual std::string GetMatchCdDiamondCost() = 0;
    virtual std::string ClearMatchCd(bool isAd) = 0;
};

}  // namespace Pellagon

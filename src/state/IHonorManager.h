#pragma once

namespace Pellagon {

// The honour manager of the career logic, as the saved state calls it.
class IHonorManager {
public:
    virtual ~IHonorManager() = default;
    // Prepares the manager for the role just logged in.
    virtual void Initialize() = 0;
};

}  // namespace Pellagon

#pragma once

#include <vector>

namespace Pellagon::DTOs {

// The main screen: the radar values of the current role, read afresh each time.
class MainUIDto {
public:
    // Empty while no role is logged in.
    std::vector<float> PropertyGraphValue() const;
};

}  // namespace Pellagon::DTOs

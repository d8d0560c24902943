#pragma once

#include <string_view>

#include "state/RoleData.h"
#include "state/RoleMiniData.h"

namespace Pellagon {

// The loaded role's records as a manager's operations need them: std::logic_error naming the
// manager and the operation while no role is loaded.
class RequiredRole {
public:
    constexpr explicit RequiredRole(std::string_view owner) : owner_(owner) {}

    Data::RoleMiniData& Summary(std::string_view operation) const;
    Data::RoleData& Role(std::string_view operation) const;

private:
    std::string_view owner_;
};

}  // namespace Pellagon

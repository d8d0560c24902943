/*
 * Turns a missing role record into an exception, so callers get a reference and need no null
 * check.
 */
#include "career/RequiredRole.h"

#include <fmt/format.h>

#include <stdexcept>

#include "career/CareerTexts.h"
#include "state/FastLink.h"

namespace Pellagon {

Data::RoleMiniData& RequiredRole::Summary(std::string_view operation) const {
    auto summary = FastLink::RoleMiniData();
    if (!summary)
        throw std::logic_error(fmt::format(CareerTexts::OperationWithoutRole, owner_, operation));
    return *summary;
}

// Checks only the full role record; Summary checks the short one separately.
Data::RoleData& RequiredRole::Role(std::string_view operation) const {
    auto role = FastLink::RoleData();
    if (!role)
        throw std::logic_error(fmt::format(CareerTexts::OperationWithoutRole, owner_, operation));
    return *role;
}

}  // namespace Pellagon

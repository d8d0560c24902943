/*
 * Matches a country against the role's summary, answering false when there is no summary.
 */
#include "ui/screens/events/national/rows/WBCRowColors.h"

#include "state/FastLink.h"
#include "state/RoleMiniData.h"

namespace Pellagon {

bool WBCRowColors::IsRoleCountry(ConfCountryEnum country) {
    const auto summary = FastLink::RoleMiniData();
    return summary && summary->country == country;
}

}  // namespace Pellagon

#pragma once

#include <string_view>
#include <vector>

#include "foundation/config/ConfRow.h"
#include "foundation/config/records/ConfDivision.h"
#include "ui/shell/widgets/ActiveToggle.h"

namespace Pellagon {

// A row of division tabs: each used tab holds a division and shows its name; the others hide.
class DivisionTabs {
public:
    // The divisions on the first tabs, every tab off without notification; more divisions than
    // tabs, or none, is an error naming the screen, ConfDivision and the league.
    static void Fill(const std::vector<ActiveToggle*>& tabs, const ConfRows<ConfDivision>& divisions,
                     std::string_view screen, std::string_view league);
    // The first tab of the wanted division goes on without notification; the first tab, with a
    // warning naming the screen, when none holds it.
    static void TurnOn(const std::vector<ActiveToggle*>& tabs, int wanted, std::string_view screen);
    // The division of the first shown tab that is on; none while no tab is.
    static ConfRow<ConfDivision> Now(const std::vector<ActiveToggle*>& tabs);
};

}  // namespace Pellagon

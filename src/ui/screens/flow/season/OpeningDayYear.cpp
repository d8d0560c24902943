/*
 * Writes today's year into both year texts and switches on exactly one of the two year panels by
 * the role's league.
 */
#include "ui/screens/flow/season/OpeningDayYear.h"

#include "foundation/config/enums/ConfMatchEnum.h"
#include "state/FastLink.h"
#include "state/RoleMiniData.h"
#include "ui/screens/flow/FlowTexts.h"

#include <fmt/format.h>

namespace Pellagon {

void OpeningDayYear::Show(Platform::UI::Text& yearText1, Platform::UI::Text& yearText2,
                          Platform::GameObject& iconYearPanelMBP, Platform::GameObject& iconYearPanelCLB) {
    const std::string year = fmt::format(FlowTexts::YearFormat, FastLink::Today().Year());
    yearText1.SetText(year);
    yearText2.SetText(year);
    const auto role = FastLink::RoleMiniData();
    // Without a role this is false, so the MBP panel is shown; deriving both SetActive calls from
    // one flag keeps the panels exclusive.
    const bool clb = role && role->leagueLevel == ConfMatchEnum::CLB;
    iconYearPanelMBP.SetActive(!clb);
    iconYearPanelCLB.SetActive(clb);
}

}  // namespace Pellagon

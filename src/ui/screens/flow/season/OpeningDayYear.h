#pragma once

#include "platform/Scene.h"
#include "platform/ui/Text.h"

namespace Pellagon {

// The year panels both opening-day screens share: today's year in both texts, the CLB panel for
// a CLB role and the other one for every other league.
class OpeningDayYear {
public:
    static void Show(Platform::UI::Text& yearText1, Platform::UI::Text& yearText2,
                     Platform::GameObject& iconYearPanelMBP, Platform::GameObject& iconYearPanelCLB);
};

}  // namespace Pellagon

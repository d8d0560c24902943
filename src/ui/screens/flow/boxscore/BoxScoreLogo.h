#pragma once

#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "platform/ui/Image.h"

namespace Pellagon {

// A side's picture in a box score: its country's flag in the world cup, else its club logo; the
// placeholder for no side.
class BoxScoreLogo {
public:
    static void Show(Platform::UI::Image& image, ConfMatchEnum matchId, ConfTeamEnum team);
};

}  // namespace Pellagon

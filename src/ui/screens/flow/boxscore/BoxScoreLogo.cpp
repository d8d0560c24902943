/*
 * Picks the sprite for one side of a match and sets it on the image passed in, holding no state of
 * its own.
 */
#include "ui/screens/flow/boxscore/BoxScoreLogo.h"

#include <string>

#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/config/extensions/ConfCountryExtensions.h"
#include "ui/shell/icons/IconUtil.h"

namespace Pellagon {

void BoxScoreLogo::Show(Platform::UI::Image& image, ConfMatchEnum matchId, ConfTeamEnum team) {
    // Has to come first, so that neither lookup below is asked about NONE.
    if (team == ConfTeamEnum::NONE) {
        image.SetSprite(std::string(IconUtil::DirectSpritePath::DEFAULT_ICON));
        return;
    }
    const Platform::UI::Sprite& logo = matchId == ConfMatchEnum::WBC
                                           ? ConfCountryExtensions::Logo(ConfClubExtensions::Country(team))
                                           : ConfClubExtensions::Logo(team);
    image.SetSprite(logo.name);
}

}  // namespace Pellagon

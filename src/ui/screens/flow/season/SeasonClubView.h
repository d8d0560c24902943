#pragma once

#include <string>
#include <string_view>

#include "foundation/config/enums/ConfTeamEnum.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Pellagon::SeasonClubView {

// Whether the club has its ConfTeam row; NONE (no club at all) is never looked up and says no
// quietly, any other club without a row is warned naming the screen.
bool HasRow(std::string_view screen, ConfTeamEnum team);
// The club's logo and short name; placeholders for a club without its row.
void Show(std::string_view screen, ConfTeamEnum team, Platform::UI::Image& logo, Platform::UI::Text* shortName);
// The name of the club's division, or the placeholder.
std::string DivisionName(std::string_view screen, ConfTeamEnum team);

}  // namespace Pellagon::SeasonClubView

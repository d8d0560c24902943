#pragma once

#include <string>
#include <string_view>

#include "foundation/config/enums/ConfTeamEnum.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/TeamRankData.h"

namespace Pellagon {

// The standings columns every standings row writes the same way: the club's logo and short name,
// its record, the win rate, and the games behind the group's leader with its placeholder.
class StandingsFormat {
public:
    // ((leader's wins - club's wins) + (club's losses - leader's losses)) / 2; negative for a club
    // ahead of the leader by record.
    static float GamesBehind(const TeamRankData& leader, const TeamRankData& club);
    static std::string Rate(float ptc);
    static std::string GamesBehindText(float gb);
    // The club's ShortName; without a ConfTeam row an error naming the row's owner and a
    // placeholder name.
    static std::string ShortName(ConfTeamEnum club, std::string_view owner);
    // A club row's logo, name, wins, losses and rate.
    static void ShowClub(const TeamRankData& club, std::string_view owner, Platform::UI::Image& icon,
                         Platform::UI::Text& name, Platform::UI::Text& wins, Platform::UI::Text& losses,
                         Platform::UI::Text& rate);
};

}  // namespace Pellagon

/*
 * Turns standings figures into the text that the rows show. ShowClub writes the common columns
 * through ShortName and Rate; games behind is left to the row, which passes its value to
 * GamesBehindText.
 */
#include "ui/screens/flow/season/rows/StandingsFormat.h"

#include <fmt/format.h>

#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/util/Utility.h"
#include "platform/ui/SpriteLibrary.h"
#include "state/rules/TeamUtil.h"
#include "ui/screens/flow/FlowTexts.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {

float StandingsFormat::GamesBehind(const TeamRankData& leader, const TeamRankData& club) {
    // A leader at 50-20 and a club at 46-23 give (4 + 3) / 2 = 3.5. The sum is made a float before
    // dividing, or the half game would be lost.
    return static_cast<float>((leader.Wins - club.Wins) + (club.Losses - leader.Losses)) / 2.0f;
}

std::string StandingsFormat::Rate(float ptc) { return Utility::SafeFormat(FlowTexts::RateFormat, ptc); }

std::string StandingsFormat::GamesBehindText(float gb) {
    // Compared with a tolerance because the value is a float. A club level with the leader gets
    // the same placeholder as the leader itself.
    if (Utility::IsApproximatelyZero(gb))
        return std::string(FlowTexts::GamesBehindLeader);
    return Utility::SafeFormat(FlowTexts::GamesBehindFormat, gb);
}

std::string StandingsFormat::ShortName(ConfTeamEnum club, std::string_view owner) {
    if (auto row = ConfigManger::Instance().GetConfTeamByCode(club))
        return row->ShortName;
    // Logged on each call for such a club; the row still gets a name to show.
    BaseDebug::LogError(fmt::format(FlowTexts::ClubWithoutRow, owner, EnumValue(club)));
    return UIUtil::Local(FlowTexts::KeyUnknownClub);
}

void StandingsFormat::ShowClub(const TeamRankData& club, std::string_view owner, Platform::UI::Image& icon,
                               Platform::UI::Text& name, Platform::UI::Text& wins, Platform::UI::Text& losses,
                               Platform::UI::Text& rate) {
    icon.SetSprite(TeamUtil::GetTeamLogo(club.TeamCode).name);
    name.SetText(ShortName(club.TeamCode, owner));
    wins.SetText(std::to_string(club.Wins));
    losses.SetText(std::to_string(club.Losses));
    rate.SetText(Rate(club.Ptc()));
}

}  // namespace Pellagon

/*
 * Fills one award winner's row, using a single colour for all its labels, chosen by whether the
 * winner is the user. SetData keeps a copy of the winner and writes straight to the widgets. The
 * position, division and award widgets may be missing, and their parts are then skipped.
 */
#include "ui/screens/flow/season/rows/SeasonEndTeamUIPlayerItem.h"

#include "state/AwardTypeEnumExtension.h"
#include "ui/screens/flow/season/SeasonClubView.h"

namespace Pellagon {
namespace {
constexpr std::string_view ScreenName = "SeasonEndTeamUI";
}  // namespace

void SeasonEndTeamUIPlayerItem::DeclareFields(Platform::FieldList& fields) {
    // These three widgets are used without a null check in SetData, so a layout has to supply
    // them.
    fields.Bind("selfBgImage", &SeasonEndTeamUIPlayerItem::selfBgImage)
        .Bind("teamIconImage", &SeasonEndTeamUIPlayerItem::teamIconImage)
        .Bind("playerNameLabel", &SeasonEndTeamUIPlayerItem::playerNameLabel)
        .Add("posItem2", &SeasonEndTeamUIPlayerItem::posItem2)
        .Add("teamDivisionLabel", &SeasonEndTeamUIPlayerItem::teamDivisionLabel)
        .Add("awardNameLabel", &SeasonEndTeamUIPlayerItem::awardNameLabel)
        .Add("normalColor", &SeasonEndTeamUIPlayerItem::normalColor)
        .Add("mineColor", &SeasonEndTeamUIPlayerItem::mineColor);
}

void SeasonEndTeamUIPlayerItem::SetData(const AwardPlayer& winner) {
    Data = winner;
    // Chosen once so that the division, award and name labels cannot differ in colour.
    const Platform::Color color = winner.IsUser ? mineColor : normalColor;
    selfBgImage->SetActive(winner.IsUser);
    SeasonClubView::Show(ScreenName, winner.teamCode, *teamIconImage, nullptr);
    if (teamDivisionLabel != nullptr) {
        // The division is looked up from the club's code, not taken from the winner's entry.
        teamDivisionLabel->SetText(SeasonClubView::DivisionName(ScreenName, winner.teamCode));
        teamDivisionLabel->SetColor(color);
    }
    if (posItem2 != nullptr)
        posItem2->SetData(static_cast<Sim::Position>(winner.Position));
    if (awardNameLabel != nullptr) {
        awardNameLabel->SetText(AwardTypeEnumExtension::GetAwardTypeName(winner.AwardType));
        awardNameLabel->SetColor(color);
    }
    playerNameLabel->SetText(winner.Name);
    playerNameLabel->SetColor(color);
}

}  // namespace Pellagon

/*
 * Shows a round result row as a title or as a game with an away and a home side. SetData resets
 * the division marks and switches the panels, then either finishes a title row or calls ShowSide
 * once for each club. ShowSide colours the name of the role's club alone, while the background
 * takes the "mine" look when either club is the role's.
 */
#include "ui/screens/flow/season/rows/LRegularRoundResultItem.h"

#include <string>

#include "foundation/config/extensions/ConfClubExtensions.h"
#include "state/rules/TeamUtil.h"
#include "platform/ui/SpriteLibrary.h"
#include "ui/screens/flow/season/rows/RoleClub.h"
#include "ui/screens/flow/season/rows/RowBackgrounds.h"
#include "ui/screens/flow/season/rows/StandingsFormat.h"

namespace Pellagon {
namespace {

// Names this row in the error logged when a club has no config row.
constexpr std::string_view RowName = "LRegularRoundResultItem";

}  // namespace

void LRegularRoundResultItem::DeclareFields(Platform::FieldList& fields) {
    fields.Bind("Views/dataPanel", &LRegularRoundResultItem::dataPanel)
        .Bind("Views/titlePanel", &LRegularRoundResultItem::titlePanel)
        .Bind("Views/bgLightImageOthers", &LRegularRoundResultItem::bgLightImageOthers)
        .Bind("Views/bgLightImageMine", &LRegularRoundResultItem::bgLightImageMine)
        .Bind("Views/bgDarkImageOthers", &LRegularRoundResultItem::bgDarkImageOthers)
        .Bind("Views/bgDarkImageMine", &LRegularRoundResultItem::bgDarkImageMine)
        .Bind("Views/dataPanel/awayIconImage", &LRegularRoundResultItem::awayIconImage)
        .Bind("Views/dataPanel/awayNameText", &LRegularRoundResultItem::awayNameText)
        .Bind("Views/dataPanel/awayScoreText", &LRegularRoundResultItem::awayScoreText)
        .Bind("Views/dataPanel/awayOdivImage", &LRegularRoundResultItem::awayOdivImage)
        .Bind("Views/dataPanel/homeIconImage", &LRegularRoundResultItem::homeIconImage)
        .Bind("Views/dataPanel/homeNameText", &LRegularRoundResultItem::homeNameText)
        .Bind("Views/dataPanel/homeScoreText", &LRegularRoundResultItem::homeScoreText)
        .Bind("Views/dataPanel/homeOdivImage", &LRegularRoundResultItem::homeOdivImage)
        .Add("normalColor", &LRegularRoundResultItem::normalColor)
        .Add("mineColor", &LRegularRoundResultItem::mineColor);
}

void LRegularRoundResultItem::SetData(int index, const LRegularRoundResultItemData& row) {
    data = row;
    // ShowSide leaves a mark untouched when the row has no division or the club no config, so both
    // are hidden first; otherwise a mark from an earlier row could stay.
    awayOdivImage->SetActive(false);
    homeOdivImage->SetActive(false);
    dataPanel->SetActive(row.Data.has_value());
    titlePanel->SetActive(!row.Data.has_value());
    if (!row.Data) {
        // A title has no clubs to compare, so it takes the plain background of its parity.
        ShowRowBackground(index, false, *bgLightImageOthers, *bgLightImageMine, *bgDarkImageOthers, *bgDarkImageMine);
        return;
    }
    const DTOs::ClubScheduleItemDto& game = *row.Data;
    ShowSide(game.AwayTeamCode, game.AwayScore, *awayIconImage, *awayNameText, *awayScoreText, *awayOdivImage,
             row.MatchDiv);
    ShowSide(game.HomeTeamCode, game.HomeScore, *homeIconImage, *homeNameText, *homeScoreText, *homeOdivImage,
             row.MatchDiv);
    // One match is enough: the role's club may play away or at home.
    const bool mine = IsRoleClub(game.AwayTeamCode) || IsRoleClub(game.HomeTeamCode);
    ShowRowBackground(index, mine, *bgLightImageOthers, *bgLightImageMine, *bgDarkImageOthers, *bgDarkImageMine);
}

void LRegularRoundResultItem::ShowSide(ConfTeamEnum club, int score, Platform::UI::Image& icon,
                                       Platform::UI::Text& name, Platform::UI::Text& scoreText,
                                       Platform::GameObject& odiv, int matchDiv) {
    icon.SetSprite(TeamUtil::GetTeamLogo(club).name);
    name.SetText(StandingsFormat::ShortName(club, RowName));
    name.SetColor(IsRoleClub(club) ? mineColor : normalColor);
    scoreText.SetText(std::to_string(score));
    // Division 0 means no tab division to compare with. In a row with division 2, a club of
    // division 5 gets the mark and a club of division 2 does not. The config check comes first so
    // that the division is read just for a club that has one.
    if (matchDiv != 0 && ConfClubExtensions::Config(club))
        odiv.SetActive(ConfClubExtensions::Division(club) != matchDiv);
}

}  // namespace Pellagon

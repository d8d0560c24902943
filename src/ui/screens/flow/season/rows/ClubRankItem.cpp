/*
 * Fills one row of the club standings as either a club or a title, depending on whether the row
 * data holds a club. SetData switches the two panels so that exactly one is active, then writes
 * only the texts of that one.
 */
#include "ui/screens/flow/season/rows/ClubRankItem.h"

#include "ui/screens/flow/season/rows/RowBackgrounds.h"
#include "ui/screens/flow/season/rows/StandingsFormat.h"

namespace Pellagon {

void ClubRankItem::DeclareFields(Platform::FieldList& fields) {
    fields.Bind("Views/dataPanel", &ClubRankItem::dataPanel)
        .Bind("Views/titlePanel", &ClubRankItem::titlePanel)
        .Bind("Views/titlePanel/groupText", &ClubRankItem::groupText)
        .Bind("Views/bgLightImage", &ClubRankItem::bgLightImage)
        .Bind("Views/bgDarkImage", &ClubRankItem::bgDarkImage)
        .Bind("Views/dataPanel/teamIconImage", &ClubRankItem::teamIconImage)
        .Bind("Views/dataPanel/teamNameText", &ClubRankItem::teamNameText)
        .Bind("Views/dataPanel/winNumText", &ClubRankItem::winNumText)
        .Bind("Views/dataPanel/loseNumText", &ClubRankItem::loseNumText)
        .Bind("Views/dataPanel/pCTNumText", &ClubRankItem::pCTNumText)
        .Bind("Views/dataPanel/gBNumText", &ClubRankItem::gBNumText)
        .Add("normalColor", &ClubRankItem::normalColor)
        .Add("mineColor", &ClubRankItem::mineColor);
}

void ClubRankItem::SetData(int index, const ClubRankItemData& row) {
    data = row;
    dataPanel->SetActive(row.Data.has_value());
    titlePanel->SetActive(!row.Data.has_value());
    // Done before the title branch returns, so title rows get their background by index too.
    ShowRowBackground(index, *bgLightImage, *bgDarkImage);
    if (!row.Data) {
        groupText->SetText(row.Title);
        return;
    }
    const TeamRankData& club = *row.Data;
    StandingsFormat::ShowClub(club, "ClubRankItem", *teamIconImage, *teamNameText, *winNumText, *loseNumText, *pCTNumText);
    // Set for other clubs as well, so a widget that showed the role's club before does not keep
    // its colour.
    teamNameText->SetColor(row.IsMe() ? mineColor : normalColor);
    gBNumText->SetText(StandingsFormat::GamesBehindText(row.GB));
}

}  // namespace Pellagon

/*
 * Shows a standings row as either a title or a club, switching two panels by whether the row holds
 * club data. SetData chooses the background for both kinds and stops early for a title. For a club
 * it leaves the common columns to StandingsFormat and adds the place mark, the games behind and
 * the text colour itself. The widgets bound in DeclareFields must be in place before the first
 * call.
 */
#include "ui/screens/flow/season/rows/LRegularRoundRankItem.h"

#include "ui/screens/flow/season/rows/RowBackgrounds.h"
#include "ui/screens/flow/season/rows/StandingsFormat.h"

namespace Pellagon {

void LRegularRoundRankItem::DeclareFields(Platform::FieldList& fields) {
    fields.Bind("Views/dataPanel", &LRegularRoundRankItem::dataPanel)
        .Bind("Views/titlePanel", &LRegularRoundRankItem::titlePanel)
        .Bind("Views/titlePanel/groupText", &LRegularRoundRankItem::groupText)
        .Bind("Views/bgLightImageOthers", &LRegularRoundRankItem::bgLightImageOthers)
        .Bind("Views/bgLightImageMine", &LRegularRoundRankItem::bgLightImageMine)
        .Bind("Views/bgDarkImageOthers", &LRegularRoundRankItem::bgDarkImageOthers)
        .Bind("Views/bgDarkImageMine", &LRegularRoundRankItem::bgDarkImageMine)
        .Bind("Views/dataPanel/teamIconImage", &LRegularRoundRankItem::teamIconImage)
        .Bind("Views/dataPanel/teamNameText", &LRegularRoundRankItem::teamNameText)
        .Bind("Views/dataPanel/upImage", &LRegularRoundRankItem::upImage)
        .Bind("Views/dataPanel/downImage", &LRegularRoundRankItem::downImage)
        .Bind("Views/dataPanel/winNumText", &LRegularRoundRankItem::winNumText)
        .Bind("Views/dataPanel/loseNumText", &LRegularRoundRankItem::loseNumText)
        .Bind("Views/dataPanel/pCTNumText", &LRegularRoundRankItem::pCTNumText)
        .Bind("Views/dataPanel/gBNumText", &LRegularRoundRankItem::gBNumText)
        .Add("normalColor", &LRegularRoundRankItem::normalColor)
        .Add("mineColor", &LRegularRoundRankItem::mineColor);
}

void LRegularRoundRankItem::SetData(int index, const LRegularRoundRankItemData& row) {
    data = row;
    dataPanel->SetActive(row.Data.has_value());
    titlePanel->SetActive(!row.Data.has_value());
    const bool mine = row.IsMe();
    // Comes before the title's early return, since title rows need a background too; for them mine
    // is false.
    ShowRowBackground(index, mine, *bgLightImageOthers, *bgLightImageMine, *bgDarkImageOthers, *bgDarkImageMine);
    if (!row.Data) {
        groupText->SetText(row.Title);
        return;
    }
    const TeamRankData& club = *row.Data;
    StandingsFormat::ShowClub(club, "LRegularRoundRankItem", *teamIconImage, *teamNameText, *winNumText, *loseNumText, *pCTNumText);
    // An old rank of 0 gives no mark. A smaller rank is a better place, so the role's club going
    // from 5 to 3 shows the up image, from 3 to 5 the down image, and an equal rank neither. Both
    // images are set on each club row, so no mark stays from an earlier one.
    const bool marked = mine && row.OldRank != 0;
    downImage->SetActive(marked && row.OldRank < row.Rank);
    upImage->SetActive(marked && row.Rank < row.OldRank);
    gBNumText->SetText(StandingsFormat::GamesBehindText(row.GB));
    for (Platform::UI::Text* text : {teamNameText, winNumText, loseNumText, pCTNumText, gBNumText})
        text->SetColor(mine ? mineColor : normalColor);
}

}  // namespace Pellagon

/*
 * Fills the regular season's final standings rows for three leagues. The shared SetData switches
 * between title and club, writes the common columns and picks the row's colour, then calls
 * ShowTitle or ShowOwn for what differs by league. Each league's DeclareFields runs the shared one
 * first and then adds its own columns.
 */
#include "ui/screens/flow/season/rows/LRegularEndItem.h"

#include <string>

#include "state/rules/TeamUtil.h"
#include "ui/screens/flow/season/rows/RowBackgrounds.h"
#include "ui/screens/flow/season/rows/StandingsFormat.h"

namespace Pellagon {

template <class Data>
void LRegularEndItem<Data>::SetData(int index, const Data& row) {
    data = row;
    dataPanel->SetActive(!row.IsTitle());
    titlePanel->SetActive(row.IsTitle());
    ShowRowBackground(index, *bgLightImage, *bgDarkImage);
    // From here on a club is required: row.Data is dereferenced below and again in the MPB
    // ShowOwn, so IsTitle must be true for any row without one.
    if (row.IsTitle()) {
        ShowTitle(row);
        return;
    }
    const TeamRankData& club = *row.Data;
    StandingsFormat::ShowClub(club, "LRegularEndItem", *teamIconImage, *teamNameText, *winNumText, *loseNumText, *pCTNumText);
    const Platform::Color& color = row.IsMe() ? mineColor : normalColor;
    // Unlike the name-only colouring in ClubRankItem, all four texts take the colour, and it is
    // passed on so that the league's own column can match.
    for (Platform::UI::Text* text : {teamNameText, winNumText, loseNumText, pCTNumText})
        text->SetColor(color);
    ShowOwn(row, color);
}

// SetData is defined in this source file, not in the header, so each data type used with the
// template needs a line here; a new league's row without one would fail to link.
template class LRegularEndItem<LRegularEndCLBItemData>;
template class LRegularEndItem<LRegularEndMPBItemData>;
template class LRegularEndItem<LRegularEndMiPBItemData>;

void LRegularEndCLBItem::DeclareFields(Platform::FieldList& fields) {
    // The bare name means this class's own base, LRegularEndItem<LRegularEndCLBItemData>, so no
    // template argument is needed.
    LRegularEndItem::DeclareFields(fields);
    fields.Bind("Views/dataPanel/gBNumText", &LRegularEndCLBItem::gBNumText)
        .Bind("Views/titlePanel/divisionText", &LRegularEndCLBItem::divisionText);
}

void LRegularEndCLBItem::ShowTitle(const LRegularEndCLBItemData& row) { divisionText->SetText(row.Title); }

void LRegularEndCLBItem::ShowOwn(const LRegularEndCLBItemData& row, const Platform::Color& color) {
    gBNumText->SetText(StandingsFormat::GamesBehindText(row.GB));
    gBNumText->SetColor(color);
}

void LRegularEndMPBItem::DeclareFields(Platform::FieldList& fields) {
    LRegularEndItem::DeclareFields(fields);
    fields.Bind("Views/dataPanel/groupNameText", &LRegularEndMPBItem::groupNameText)
        .Bind("Views/dataPanel/seedNumText", &LRegularEndMPBItem::seedNumText)
        .Bind("Views/titlePanel/divisionText", &LRegularEndMPBItem::divisionText);
}

void LRegularEndMPBItem::ShowTitle(const LRegularEndMPBItemData& row) { divisionText->SetText(row.Title); }

void LRegularEndMPBItem::ShowOwn(const LRegularEndMPBItemData& row, const Platform::Color& color) {
    groupNameText->SetText(TeamUtil::TeamGroup2Name(row.Data->Group()));
    seedNumText->SetText(std::to_string(row.Seed));
    seedNumText->SetColor(color);
}

void LRegularEndMiPBItem::DeclareFields(Platform::FieldList& fields) {
    LRegularEndItem::DeclareFields(fields);
    fields.Bind("Views/dataPanel/gBNumText", &LRegularEndMiPBItem::gBNumText)
        .Bind("Views/dataPanel/pQImage", &LRegularEndMiPBItem::pQImage);
}

void LRegularEndMiPBItem::ShowOwn(const LRegularEndMiPBItemData& row, const Platform::Color& color) {
    gBNumText->SetText(StandingsFormat::GamesBehindText(row.GB));
    gBNumText->SetColor(color);
    // Set both ways on each club row, so the mark from a previous row does not linger.
    pQImage->SetActive(row.IsPQ);
}

}  // namespace Pellagon

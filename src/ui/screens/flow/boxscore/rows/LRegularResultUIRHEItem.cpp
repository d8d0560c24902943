/*
 * Fills one total column of a line score, borrowing the number formatting of the inning cells but
 * with the placeholder meant for totals.
 */
#include "ui/screens/flow/boxscore/rows/LRegularResultUIRHEItem.h"

#include "ui/screens/flow/boxscore/BoxScoreTexts.h"
#include "ui/screens/flow/boxscore/rows/LRegularResultUIScoreItem.h"

namespace Pellagon {

void LRegularResultUIRHEItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("awayScoreText", &LRegularResultUIRHEItem::awayScoreText)
        .Add("homeScoreText", &LRegularResultUIRHEItem::homeScoreText);
}

// Zero is printed as a number; just a negative total turns into the placeholder, separately for
// each side.
void LRegularResultUIRHEItem::SetData(const DTOs::AwayHomeValue& value) {
    awayScoreText->SetText(LRegularResultUIScoreItem::Number(value.Away, BoxScoreTexts::KeyTotalPlaceholder));
    homeScoreText->SetText(LRegularResultUIScoreItem::Number(value.Home, BoxScoreTexts::KeyTotalPlaceholder));
}

}  // namespace Pellagon

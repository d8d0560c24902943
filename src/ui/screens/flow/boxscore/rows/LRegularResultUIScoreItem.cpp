/*
 * Fills the inning columns of a line score. Fill walks the fixed set of cells and hands each one
 * its entry through SetData, which builds the texts with Label and Number; Number also serves
 * other score views.
 */
#include "ui/screens/flow/boxscore/rows/LRegularResultUIScoreItem.h"

#include <fmt/format.h>

#include "ui/screens/flow/boxscore/BoxScoreTexts.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {

void LRegularResultUIScoreItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("indexText", &LRegularResultUIScoreItem::indexText)
        .Add("awayScoreText", &LRegularResultUIScoreItem::awayScoreText)
        .Add("homeScoreText", &LRegularResultUIScoreItem::homeScoreText);
}

void LRegularResultUIScoreItem::SetData(int index, const DTOs::AwayHomeValue& value) {
    indexText->SetText(Label(index));
    awayScoreText->SetText(Number(value.Away, BoxScoreTexts::KeyInningPlaceholder));
    homeScoreText->SetText(Number(value.Home, BoxScoreTexts::KeyInningPlaceholder));
}

// The cells set the limit: with 12 cells and 10 entries, cells 0 to 9 are filled and the last two
// hidden, while entries beyond the last cell are not shown.
void LRegularResultUIScoreItem::Fill(const std::vector<LRegularResultUIScoreItem*>& cells,
                                     const std::vector<DTOs::AwayHomeValue>& entries) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i]->Object().SetActive(i < entries.size());
        if (i < entries.size())
            cells[i]->SetData(static_cast<int>(i), entries[i]);
    }
}

// The index counts from zero, so 0 gives "1" and 8 gives "9"; from 9 on, each index gets the same
// extra-inning label.
std::string LRegularResultUIScoreItem::Label(int index) {
    return index < NormalInnings ? fmt::format(BoxScoreTexts::PlainNumber, index + 1)
                                 : UIUtil::Local(BoxScoreTexts::KeyExtraInning);
}

std::string LRegularResultUIScoreItem::Number(int value, std::string_view placeholderKey) {
    return value < 0 ? UIUtil::Local(placeholderKey) : fmt::format(BoxScoreTexts::PlainNumber, value);
}

}  // namespace Pellagon

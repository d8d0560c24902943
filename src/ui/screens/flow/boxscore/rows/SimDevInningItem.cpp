/*
 * Draws one column of an inning-score list. A column with an RHE title goes to ShowTotals, one
 * without to ShowInning, and both finish in Paint, which sets the complete highlight state.
 * Innings swap negative scores for a placeholder, whereas totals are printed as they are.
 */
#include "ui/screens/flow/boxscore/rows/SimDevInningItem.h"

#include <fmt/format.h>

#include "ui/screens/flow/boxscore/BoxScoreTexts.h"
#include "ui/screens/flow/boxscore/rows/LRegularResultUIScoreItem.h"

namespace Pellagon {
namespace {

constexpr Platform::Color White{1, 1, 1, 1};
constexpr Platform::Color Red{1, 0, 0, 1};

}  // namespace

void SimDevInningItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("inningTitleText", &SimDevInningItem::inningTitleText)
        .Add("awayScoreText", &SimDevInningItem::awayScoreText)
        .Add("homeScoreText", &SimDevInningItem::homeScoreText)
        .Add("bg", &SimDevInningItem::bg);
}

// The presence of RHE decides, not the inning number; the data's title setters keep the two
// exclusive by clearing one when setting the other.
void SimDevInningItem::SetData(int /*index*/, const SimDevInningItemData& data) {
    if (data.RHE)
        ShowTotals(data);
    else
        ShowInning(data);
}

void SimDevInningItem::ShowTotals(const SimDevInningItemData& data) {
    inningTitleText->SetText(*data.RHE);
    const auto show = [this](int away, int home) {
        awayScoreText->SetText(fmt::format(BoxScoreTexts::PlainNumber, away));
        homeScoreText->SetText(fmt::format(BoxScoreTexts::PlainNumber, home));
    };
    // Any other title leaves the numbers as they were.
    if (*data.RHE == BoxScoreTexts::RunsLabel)
        show(data.AwayR, data.HomeR);
    else if (*data.RHE == BoxScoreTexts::HitsLabel)
        show(data.AwayH, data.HomeH);
    else if (*data.RHE == BoxScoreTexts::ErrorsLabel)
        show(data.AwayE, data.HomeE);
    // A total column is painted plain even if its CurrentInning flag is set, which also removes a
    // highlight left from an earlier inning.
    Paint(false);
}

// A negative score becomes the inning placeholder, while 0 is shown as a real score.
void SimDevInningItem::ShowInning(const SimDevInningItemData& data) {
    inningTitleText->SetText(fmt::format(BoxScoreTexts::PlainNumber, data.Inning));
    awayScoreText->SetText(LRegularResultUIScoreItem::Number(data.AwayScore, BoxScoreTexts::KeyInningPlaceholder));
    homeScoreText->SetText(LRegularResultUIScoreItem::Number(data.HomeScore, BoxScoreTexts::KeyInningPlaceholder));
    Paint(data.CurrentInning);
}

// Sets every highlighted property in both directions, so an item can go from current back to
// plain: red, size 24 and background on, or white, size 18 and background off. Only the title
// changes size.
void SimDevInningItem::Paint(bool current) {
    const Platform::Color color = current ? Red : White;
    inningTitleText->SetColor(color);
    inningTitleText->fontSize = current ? CurrentFontSize : PlainFontSize;
    awayScoreText->SetColor(color);
    homeScoreText->SetColor(color);
    bg->Object().SetActive(current);
}

}  // namespace Pellagon

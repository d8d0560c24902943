/*
 * Fills the playoff round pop-up from its record: date, match name and the list of pairs grouped
 * by division. OnRecord builds the whole row list anew each time and hands it over in one call.
 */
#include "ui/screens/flow/season/LPlayoffRoundResultUI.h"

#include <algorithm>
#include <vector>

#include "foundation/config/extensions/ConfMatchExtensions.h"

namespace Pellagon {

void LPlayoffRoundResultUI::DeclareFields(Platform::FieldList& fields) {
    SeasonPopPanel::DeclareFields(fields);
    fields.Bind("titleText", &LPlayoffRoundResultUI::titleText)
        .Bind("dateText", &LPlayoffRoundResultUI::dateText)
        .Bind("listView", &LPlayoffRoundResultUI::listView)
        .Bind("nextBtn", &LPlayoffRoundResultUI::nextBtn);
}

void LPlayoffRoundResultUI::OnRecord(const LPlayoffRoundResultUIProperties& shown) {
    dateText->SetText(shown.FightDate.ToShortString());
    titleText->SetText(ConfMatchExtensions::Name(shown.MatchId));
    const auto& pairs = shown.ClubScheduleItemDtoList;
    // Divisions keep the order in which they first appear: pairs of divisions A, B, A, C give A,
    // B, C, and the pairs inside each keep their own order.
    std::vector<ConfDivisionEnum> divisions;
    for (const DTOs::ClubScheduleItemDto& pair : pairs)
        if (std::find(divisions.begin(), divisions.end(), pair.Division) == divisions.end())
            divisions.push_back(pair.Division);
    // One default row leads the list, even when there are no pairs.
    std::vector<LPlayoffRoundResultItemData> rows(1);
    // Each row also gets the number of pairs in the whole round, not in its division.
    for (ConfDivisionEnum division : divisions)
        for (const DTOs::ClubScheduleItemDto& pair : pairs)
            if (pair.Division == division)
                rows.emplace_back(pair, int(pairs.size()));
    listView->SetData(std::move(rows));
}

// next_ holds a single handle, so each add needs its remove before the next add.
void LPlayoffRoundResultUI::AddListeners() { next_ = nextBtn->onClick.Add([this] { OnClickNext(FlowTexts::PlayoffNextBtn); }); }

void LPlayoffRoundResultUI::RemoveListeners() { nextBtn->onClick.Remove(next_); }

}  // namespace Pellagon

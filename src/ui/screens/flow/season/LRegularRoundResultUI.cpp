/*
 * Shows a match day's games for the selected tab: OnRecord picks the tab, and ShowNowDivisionData
 * filters the record's games and passes them to ShowData.
 */
#include "ui/screens/flow/season/LRegularRoundResultUI.h"

namespace Pellagon {

void LRegularRoundResultUI::DeclareFields(Platform::FieldList& fields) {
    DivisionTabsPanel::DeclareFields(fields);
    fields.Bind("listView", &LRegularRoundResultUI::listView);
}

void LRegularRoundResultUI::OnRecord(const LRegularRoundResultUIProperties& shown) {
    ShowFrame(FlowTexts::KeyRoundResultTitle, shown.MatchId, shown.FightDate);
    // Zero means that no division was found for the role's game, so the default division opens
    // instead.
    ChangeToMyTab(shown.MyMatchingDiv != 0 ? shown.MyMatchingDiv : shown.MyDefaultDivision);
    ShowNowDivisionData();
}

void LRegularRoundResultUI::ShowNowDivisionData() {
    ConfRow<ConfDivision> division = NowDivision();
    if (!division || record == nullptr)
        return;
    std::vector<DTOs::ClubScheduleItemDto> games;
    for (const DTOs::ClubScheduleItemDto& game : record->ClubScheduleItemDtoList)
        if (EnumValue(game.Division) == division->Id)
            games.push_back(game);
    ShowData(division->Id, games);
}

void LRegularRoundResultUI::ShowData(int division, const std::vector<DTOs::ClubScheduleItemDto>& games) {
    // Starts with one default-built row ahead of the games: three games give four rows, and a
    // division without games still gives one.
    std::vector<LRegularRoundResultItemData> rows(1);
    for (const DTOs::ClubScheduleItemDto& game : games)
        rows.emplace_back(division, game);
    listView->SetData(std::move(rows));
}

}  // namespace Pellagon

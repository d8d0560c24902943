#pragma once

#include "devtools/rows/DevScheduleItemData.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/shell/list/MyListViewItemBase.h"

namespace Pellagon {

// A row of the season checker: the day, both clubs of the role's club's game with ratings and
// score, and its result mark; a click opens the game in the play-by-play viewer.
class DevScheduleItem : public MyListViewItemBase<DevScheduleItemData> {
public:
    Platform::UI::Text* dateText = nullptr;
    Platform::UI::Text* matchDayText = nullptr;
    Platform::UI::Text* stageText = nullptr;
    Platform::UI::Text* awayTeamText = nullptr;
    Platform::UI::Text* homeTeamText = nullptr;
    Platform::UI::Text* scoreText = nullptr;
    Platform::UI::Text* awayTeamOvr = nullptr;
    Platform::UI::Text* homeTeamOvr = nullptr;
    Platform::GameObject* winImage = nullptr;
    Platform::GameObject* loseImage = nullptr;
    Platform::GameObject* noMatchThisRound = nullptr;
    Platform::GameObject* hasMyTeamInBattleTag = nullptr;
    Platform::UI::Button* clickButton = nullptr;
    const DevScheduleItemData* data = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(int index, const DevScheduleItemData& row) override;

private:
    void ShowTeams(const DevScheduleItemData& row);
    void OnClick(const DevScheduleItemData& row) const;
};

}  // namespace Pellagon

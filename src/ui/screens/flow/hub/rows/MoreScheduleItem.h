#pragma once

#include "platform/Color.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/screens/flow/hub/rows/MoreScheduleItemData.h"
#include "ui/shell/list/MyListViewItemBase.h"

namespace Pellagon {

// One row of the schedule list: a game day's title, or a game with both clubs, their groups and
// the score once played; the role's club's name in its own colour.
class MoreScheduleItem : public MyListViewItemBase<MoreScheduleItemData> {
public:
    Platform::GameObject* vsPanel = nullptr;
    Platform::GameObject* lightImage = nullptr;
    Platform::GameObject* darkImage = nullptr;
    Platform::GameObject* odivTag = nullptr;
    Platform::UI::Image* awayTeamIcon = nullptr;
    Platform::UI::Text* awayTeamName = nullptr;
    Platform::UI::Text* awayGroupName = nullptr;
    Platform::UI::Text* scoreText = nullptr;
    Platform::UI::Text* vSText = nullptr;
    Platform::UI::Image* homeTeamIcon = nullptr;
    Platform::UI::Text* homeTeamName = nullptr;
    Platform::UI::Text* homeGroupName = nullptr;
    Platform::GameObject* datePanel = nullptr;
    Platform::UI::Text* dateText = nullptr;
    Platform::Color normalColor = Platform::Color::White();
    Platform::Color mineColor = Platform::Color::White();
    MoreScheduleItemData data;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(int index, const MoreScheduleItemData& row) override;

private:
    void ShowTitle(const MoreScheduleItemData& row);
    void ShowGame(int index, const DTOs::ClubScheduleItemDto& game);
    void ShowClub(ConfTeamEnum club, Platform::UI::Image& icon, Platform::UI::Text& name, Platform::UI::Text& group);
};

}  // namespace Pellagon

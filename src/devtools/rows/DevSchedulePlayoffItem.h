#pragma once

#include "devtools/rows/DevSchedulePlayoffItemData.h"
#include "platform/ui/Text.h"
#include "ui/shell/list/MyListViewItemBase.h"

namespace Pellagon {

// A playoff schedule row: its round, series length, start date and whether it ended.
class DevSchedulePlayoffItem : public MyListViewItemBase<DevSchedulePlayoffItemData> {
public:
    Platform::GameObject* finishImage = nullptr;
    Platform::UI::Text* roundText = nullptr;
    Platform::UI::Text* roundBattleText = nullptr;
    Platform::UI::Text* dateText = nullptr;
    Platform::GameObject* darkBackground = nullptr;
    Platform::GameObject* lightBackground = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(int index, const DevSchedulePlayoffItemData& row) override;
};

}  // namespace Pellagon

#pragma once

#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "ui/screens/flow/windows/rows/MatchCdItemData.h"
#include "ui/shell/list/MyListViewItemBase.h"

namespace Pellagon {

// One age of the cool-down table: its season, its cool-down and how it can be cleared. An even
// row (isDark set) shows the light background: the first row is light.
class MatchCdItem : public MyListViewItemBase<MatchCdItemData> {
public:
    Platform::UI::Text* matchName = nullptr;
    Platform::UI::Text* times = nullptr;
    Platform::UI::Text* canWatchAd = nullptr;
    Platform::GameObject* darkImage = nullptr;
    Platform::GameObject* lightImage = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(int index, const MatchCdItemData& data) override;
};

}  // namespace Pellagon

#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/screens/flow/boxscore/rows/SimDevInningItemData.h"
#include "ui/shell/list/MyListViewItemBase.h"

namespace Pellagon {

// One column of an inning-score list; the inning being played stands out in red with its
// highlight.
class SimDevInningItem : public MyListViewItemBase<SimDevInningItemData> {
public:
    static constexpr int PlainFontSize = 18;
    static constexpr int CurrentFontSize = 24;

    Platform::UI::Text* inningTitleText = nullptr;
    Platform::UI::Text* awayScoreText = nullptr;
    Platform::UI::Text* homeScoreText = nullptr;
    Platform::UI::Image* bg = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(int index, const SimDevInningItemData& data) override;

private:
    void ShowTotals(const SimDevInningItemData& data);
    void ShowInning(const SimDevInningItemData& data);
    void Paint(bool current);
};

}  // namespace Pellagon

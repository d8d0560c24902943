#pragma once

#include <memory>
#include <vector>

#include "ui/screens/career/equip/rows/PitchBallTechItem.h"
#include "ui/screens/career/equip/rows/PitchBallTechItemData.h"
#include "ui/shell/list/MyItemListViewBase.h"

namespace Pellagon {

// The pitch-type list: its rows unfold one after another once the view is up.
class PitchBallTechListView : public MyItemListViewBase<PitchBallTechItem, PitchBallTechItemData> {
public:
    static constexpr float RowShowSeconds = 0.3f;
    static constexpr float RowGapSeconds = 0.02f;

    bool SetData(std::shared_ptr<std::vector<PitchBallTechItemData>> datas);
};

}  // namespace Pellagon

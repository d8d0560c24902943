/*
 * Hands the rows to the base list and, only if it accepts them, sets the timing and starts the
 * animation.
 */
#include "ui/screens/career/equip/rows/PitchBallTechListView.h"

#include <utility>

namespace Pellagon {

bool PitchBallTechListView::SetData(std::shared_ptr<std::vector<PitchBallTechItemData>> datas) {
    if (!MyItemListViewBase::SetData(std::move(datas)))
        return false;
    showTime = RowShowSeconds;
    gap = RowGapSeconds;
    PlayReverseAnim();
    return true;
}

}  // namespace Pellagon

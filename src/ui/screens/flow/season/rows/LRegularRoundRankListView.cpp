/*
 * Finds the role's first row and scrolls the list to it.
 */
#include "ui/screens/flow/season/rows/LRegularRoundRankListView.h"

#include <algorithm>

namespace Pellagon {

void LRegularRoundRankListView::ScrollToSelf() {
    const auto& rows = listData.List();
    const auto me = std::find_if(rows.begin(), rows.end(), [](const LRegularRoundRankItemData& row) { return row.IsMe(); });
    int target = 0;
    if (me != rows.end()) {
        target = int(me - rows.begin());
        // With the club in row 6 and a title in row 5, the target becomes 5, so the heading stays
        // in view.
        if (target > 0 && !rows[std::size_t(target - 1)].Data)
            --target;
    }
    StopMovement();
    if (rows.empty())
        return;
    if (Object().ActiveInHierarchy())
        ScrollTo(target, 0, 0);
    else
        ScrollToNextFrame(target, 0, 0);
}

}  // namespace Pellagon

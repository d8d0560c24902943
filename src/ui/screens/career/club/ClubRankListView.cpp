/*
 * Finds the row of the role's club and scrolls the standings to it.
 */
#include "ui/screens/career/club/ClubRankListView.h"

#include <algorithm>

namespace Pellagon {

int ClubRankListView::SelfIndex() const {
    const auto& rows = listData.List();
    const auto me = std::find_if(rows.begin(), rows.end(), [](const ClubRankItemData& row) { return row.IsMe(); });
    if (me == rows.end())
        return 0;
    const int index = int(me - rows.begin());
    // A row without Data is a block title. With the club at index 6 and a title at 5, the result
    // is 5, so the title stays visible.
    return index > 0 && !rows[std::size_t(index - 1)].Data ? index - 1 : index;
}

void ClubRankListView::ScrollToSelf() {
    StopMovement();
    if (listData.List().empty())
        return;
    if (Object().ActiveInHierarchy())
        ScrollTo(SelfIndex(), 0, 0);
    else
        ScrollToNextFrame(SelfIndex(), 0, 0);
}

}  // namespace Pellagon

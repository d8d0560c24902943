/*
 * Finds the row the schedule should open at and scrolls there.
 */
#include "ui/screens/flow/hub/rows/MoreScheduleListView.h"

namespace Pellagon {

int MoreScheduleListView::BestIndex() const {
    const auto& rows = listData.List();
    int best = 0;
    // Titles at 0, 3 and 6 with played games at 1 and 4 but not 7 give 3. Writing i + 1 < size
    // keeps an empty list from wrapping below zero.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        if (rows[i].IsTitle() && rows[i + 1].Data && !rows[i + 1].Data->IsNotPlay)
            best = int(i);
    return best;
}

void MoreScheduleListView::ScrollToBest() {
    if (listData.List().empty())
        return;
    StopMovement();
    ScrollToNextFrame(BestIndex(), 0, 0);
}

}  // namespace Pellagon

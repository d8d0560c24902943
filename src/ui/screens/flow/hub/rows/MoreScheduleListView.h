#pragma once

#include "ui/screens/flow/hub/rows/MoreScheduleItem.h"
#include "ui/screens/flow/season/rows/SeasonListView.h"

namespace Pellagon {

// The schedule list's rows, 64 or 50 high, unfolding one after another from the latest played day.
class MoreScheduleListView : public SeasonListView<MoreScheduleItem, MoreScheduleItemData> {
public:
    // The last title row whose next row is a played game; row 0 without one.
    int BestIndex() const;
    // Stops the list and, on the next frame, puts the best row at the top; nothing for no rows.
    void ScrollToBest();

protected:
    // New rows jump as they unfold, also those that waited for the list to start.
    void BeforeUnfold() override { ScrollToBest(); }
};

}  // namespace Pellagon

#pragma once

#include "ui/screens/flow/boxscore/rows/SimDevInningItem.h"
#include "ui/screens/flow/boxscore/rows/UnfoldingListView.h"

namespace Pellagon {

// The columns of an inning-score list: each inning, then the totals.
class SimDevInningListView : public UnfoldingListView<SimDevInningItem, SimDevInningItemData> {};

}  // namespace Pellagon

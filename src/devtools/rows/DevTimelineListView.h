#pragma once

#include "devtools/rows/DevTimelineItem.h"
#include "ui/screens/flow/boxscore/rows/UnfoldingListView.h"

namespace Pellagon {

// The timeline tool's entries.
class DevTimelineListView : public UnfoldingListView<DevTimelineItem, DevTimelineItemData> {};

}  // namespace Pellagon

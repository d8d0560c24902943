#pragma once

#include "devtools/rows/DevScheduleItem.h"
#include "ui/screens/flow/boxscore/rows/UnfoldingListView.h"

namespace Pellagon {

// The season checker's match days.
class DevScheduleListView : public UnfoldingListView<DevScheduleItem, DevScheduleItemData> {};

}  // namespace Pellagon

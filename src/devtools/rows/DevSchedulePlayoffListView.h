#pragma once

#include "devtools/rows/DevSchedulePlayoffItem.h"
#include "ui/screens/flow/boxscore/rows/UnfoldingListView.h"

namespace Pellagon {

// The playoff checker's schedules.
class DevSchedulePlayoffListView : public UnfoldingListView<DevSchedulePlayoffItem, DevSchedulePlayoffItemData> {};

}  // namespace Pellagon

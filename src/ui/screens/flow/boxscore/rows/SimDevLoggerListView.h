#pragma once

#include "ui/screens/flow/boxscore/rows/SimDevLoggerItem.h"
#include "ui/screens/flow/boxscore/rows/UnfoldingListView.h"

namespace Pellagon {

// The play-by-play records of one inning, or of all.
class SimDevLoggerListView : public UnfoldingListView<SimDevLoggerItem, SimDevLoggerItemData> {};

}  // namespace Pellagon

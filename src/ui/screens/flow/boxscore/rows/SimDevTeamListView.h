#pragma once

#include "ui/screens/flow/boxscore/rows/SimDevTeamItem.h"
#include "ui/screens/flow/boxscore/rows/UnfoldingListView.h"

namespace Pellagon {

// One side's club candidates in the test-game picker.
class SimDevTeamListView : public UnfoldingListView<SimDevTeamItem, SimDevTeamItemData> {};

}  // namespace Pellagon

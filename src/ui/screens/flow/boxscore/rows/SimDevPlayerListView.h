#pragma once

#include "ui/screens/flow/boxscore/rows/SimDevPlayerItem.h"
#include "ui/screens/flow/boxscore/rows/UnfoldingListView.h"

namespace Pellagon {

// One side's roster in the step-by-step view.
class SimDevPlayerListView : public UnfoldingListView<SimDevPlayerItem, SimDevPlayerItemData> {};

}  // namespace Pellagon

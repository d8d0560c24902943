#pragma once

#include "ui/screens/flow/boxscore/rows/PlayStepItem.h"
#include "ui/screens/flow/boxscore/rows/UnfoldingListView.h"

namespace Pellagon {

// The key plays: half-inning headers and steps, each as high as its data says.
class PlayStepListView : public UnfoldingListView<PlayStepItem, PlayStepData, true> {};

}  // namespace Pellagon

#pragma once

#include "ui/screens/flow/boxscore/rows/LRResultItem.h"
#include "ui/screens/flow/boxscore/rows/UnfoldingListView.h"

namespace Pellagon {

// The box score's player list: headers and player rows, each as high as its data says.
class LRResultListView : public UnfoldingListView<LRegular::LRResultItem, LRegular::LRResultItemData, true> {};

}  // namespace Pellagon

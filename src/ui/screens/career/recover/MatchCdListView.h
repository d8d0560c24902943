#pragma once

#include "ui/screens/flow/windows/rows/MatchCdItem.h"
#include "ui/screens/flow/windows/rows/MatchCdItemData.h"
#include "ui/shell/list/MyItemListViewBase.h"

namespace Pellagon {

// The rows of the cool-down table.
class MatchCdListView : public MyItemListViewBase<MatchCdItem, MatchCdItemData> {};

}  // namespace Pellagon

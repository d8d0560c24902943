#pragma once

#include "ui/screens/flow/season/rows/LRegularEndItem.h"
#include "ui/screens/flow/season/rows/SeasonListView.h"

namespace Pellagon {

class LRegularEndCLBListView : public SeasonListView<LRegularEndCLBItem, LRegularEndCLBItemData> {};
class LRegularEndMPBListView : public SeasonListView<LRegularEndMPBItem, LRegularEndMPBItemData> {};

// Its screen unfolds the rows itself, after scrolling back to the top.
class LRegularEndMiPBListView : public SeasonListView<LRegularEndMiPBItem, LRegularEndMiPBItemData> {
public:
    LRegularEndMiPBListView() { unfoldOnSet = false; }
};

}  // namespace Pellagon

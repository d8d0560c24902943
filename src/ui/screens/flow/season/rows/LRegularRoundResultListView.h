/*
 * Pairs the result row with its data; rows unfold as soon as they are set.
 */
#pragma once

#include "ui/screens/flow/season/rows/LRegularRoundResultItem.h"
#include "ui/screens/flow/season/rows/SeasonListView.h"

namespace Pellagon {

class LRegularRoundResultListView : public SeasonListView<LRegularRoundResultItem, LRegularRoundResultItemData> {};

}  // namespace Pellagon

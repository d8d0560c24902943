#pragma once

#include "ui/screens/career/train/TrainSpecialItemData.h"
#include "ui/screens/career/train/rows/TrainSpecialItem.h"
#include "ui/shell/list/MyItemListViewBase.h"

namespace Pellagon {

// The course list: one TrainSpecialItem per course.
class TrainSpecialListView : public MyItemListViewBase<TrainSpecialItem, TrainSpecialItemData> {};

}  // namespace Pellagon

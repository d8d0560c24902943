#pragma once

#include "ui/screens/career/train/TrainCourseItemData.h"
#include "ui/screens/career/train/rows/TrainCourseItem.h"
#include "ui/shell/list/MyItemListViewBase.h"

namespace Pellagon {

// The course list: one TrainCourseItem per course.
class TrainCourseListView : public MyItemListViewBase<TrainCourseItem, TrainCourseItemData> {};

}  // namespace Pellagon

#pragma once

#include <memory>

#include "state/MatchSchedule.h"
#include "ui/shell/list/MyListViewItemDataBase.h"

namespace Pellagon {

// One playoff schedule of the playoff checker.
struct DevSchedulePlayoffItemData : MyListViewItemDataBase {
    std::shared_ptr<MatchSchedule> schedule;
    bool isFinish = false;

    DevSchedulePlayoffItemData(std::shared_ptr<MatchSchedule> schedule, bool isFinish)
        : schedule(std::move(schedule)), isFinish(isFinish) {}
};

}  // namespace Pellagon

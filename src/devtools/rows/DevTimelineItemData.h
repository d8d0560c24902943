#pragma once

#include <string>

#include "ui/shell/list/MyListViewItemDataBase.h"

namespace Pellagon {

// One calendar entry of the timeline tool.
struct DevTimelineItemData : MyListViewItemDataBase {
    int Id = 0;
    std::string Name;
    std::string Time;

    DevTimelineItemData(int id, std::string name, std::string time) : Id(id), Name(std::move(name)), Time(std::move(time)) {}
};

}  // namespace Pellagon

#pragma once

#include <string>

#include "ui/shell/list/MyListViewItemDataBase.h"

namespace Pellagon {

// A row of the bug tracker: a header when it has no description.
struct DevBugTrackerItemData : MyListViewItemDataBase {
    std::string desc;

    explicit DevBugTrackerItemData(std::string desc = {}) : desc(std::move(desc)) {}
    bool IsTitle() const { return desc.empty(); }
};

}  // namespace Pellagon

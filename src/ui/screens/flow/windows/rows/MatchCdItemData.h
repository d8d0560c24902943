#pragma once

#include "foundation/config/ConfRow.h"
#include "foundation/config/records/ConfMatchCD.h"
#include "ui/shell/list/MyListViewItemDataBase.h"

namespace Pellagon {

// One row of the cool-down table: its ConfMatchCD row and whether its index is even.
struct MatchCdItemData : MyListViewItemDataBase {
    ConfRow<ConfMatchCD> conf;
    bool isDark = false;

    MatchCdItemData(ConfRow<ConfMatchCD> conf, int index) : conf(std::move(conf)), isDark(index % 2 == 0) {}
};

}  // namespace Pellagon

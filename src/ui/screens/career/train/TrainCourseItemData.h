#pragma once

#include "foundation/config/ConfRow.h"
#include "foundation/config/records/ConfSkillTrain.h"
#include "ui/shell/list/MyListViewItemDataBase.h"

#include <utility>

namespace Pellagon {

// A row of the course list: one course of the role's duty.
struct TrainCourseItemData : MyListViewItemDataBase {
    ConfRow<ConfSkillTrain> conf;

    explicit TrainCourseItemData(ConfRow<ConfSkillTrain> row) : conf(std::move(row)) {}
    const ConfRow<ConfSkillTrain>& Conf() const { return conf; }
};

}  // namespace Pellagon

/*
 * Finds the config row of the row's day; id 0, the default, skips the lookup.
 */
#include "ui/screens/flow/hub/rows/MoreScheduleItemData.h"

#include "foundation/config/ConfigManger.h"

namespace Pellagon {

ConfRow<ConfSchedule> MoreScheduleItemData::DateConfSchedule() const {
    return DateScheduleId == 0 ? nullptr : ConfigManger::Instance().GetConfScheduleById(DateScheduleId);
}

}  // namespace Pellagon

#pragma once

#include "state/RoleData.h"

namespace Pellagon::Data {

class RoleDataExtensions {
public:
    // Marks the career file named with the role id dirty (RecordUtil::MarkDirty); nothing while
    // GameConst::DATA_SAVE_IGNORE is set.
    static void MarkDirty(const RoleData& roleData);
};

}  // namespace Pellagon::Data

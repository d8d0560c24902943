#pragma once

#include "state/RoleData.h"

namespace Pellagon::Data {

class RoleDataExtensions {
public:
    // Writes the career file named with the role id; nothing while GameConst::DATA_SAVE_IGNORE
    // is set.
    static void SaveData(const RoleData& roleData);
};

}  // namespace Pellagon::Data

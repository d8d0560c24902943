#pragma once

#include "state/RoleMiniData.h"

namespace Pellagon::Data {

class RoleMiniDataExtensions {
public:
    // Writes the summary file named with the role id; nothing while GameConst::DATA_SAVE_IGNORE
    // is set.
    static void SaveData(const RoleMiniData& roleMiniData);
};

}  // namespace Pellagon::Data

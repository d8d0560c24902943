#pragma once

#include <memory>

#include "state/Date.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"

namespace Pellagon::Data {

class RoleMiniDataExtensions {
public:
    // Marks the summary file named with the role id dirty (RecordUtil::MarkDirty); nothing while
    // GameConst::DATA_SAVE_IGNORE is set.
    static void MarkDirty(const RoleMiniData& roleMiniData);

    // The role's age on `today`: the starting age plus the whole years since its birth date.
    static int AgeOn(const Date& birth, const Date& today);

    // A summary made again from the career record, for a summary file that is lost: the id, age,
    // duty, club, league and ability total come back; the name, the position and the season lines do not.
    static std::shared_ptr<RoleMiniData> FromCareer(const RoleData& role);
};

}  // namespace Pellagon::Data

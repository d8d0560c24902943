/*
 * Forwards to the data manager on each call and caches nothing, so a caller sees whichever role
 * and round are current. RoleId and Today replace a missing record with a default value.
 */
#include "state/FastLink.h"

#include "foundation/core/BaseDebug.h"
#include "state/DataManager.h"
#include "state/RecordUtil.h"
#include "state/StateTexts.h"

namespace Pellagon {

// The returned pointer shares ownership: a caller that keeps it still holds the old record after
// the manager switches to another.
std::shared_ptr<Data::RoleData> FastLink::RoleData() { return Data::DataManager::Instance().RoleData; }
std::shared_ptr<Data::RoleMiniData> FastLink::RoleMiniData() { return Data::DataManager::Instance().RoleMiniData; }
std::shared_ptr<GameData> FastLink::GameData() { return Data::DataManager::Instance().GameData; }
std::shared_ptr<Data::DayEventResults> FastLink::Result() { return Data::DataManager::Instance().DayEventResult; }

int FastLink::RoleId() {
    auto summary = RoleMiniData();
    if (!summary) {
        BaseDebug::LogWarning(StateTexts::LogRoleIdWithoutRole);
        return 0;
    }
    return summary->roleId;
}

Date FastLink::Today() {
    auto role = RoleData();
    if (!role) {
        BaseDebug::LogWarning(StateTexts::LogTodayWithoutRole);
        return Date();
    }
    return role->today;
}

void FastLink::MarkAllDirty() { RecordUtil::MarkAllDirty(); }

}  // namespace Pellagon

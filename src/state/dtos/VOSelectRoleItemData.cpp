/*
 * Builds one place of the role selection from an optional saved role: without a summary only the
 * slot flag is set and the other fields keep their defaults, otherwise the summary fills them.
 */
#include "state/dtos/VOSelectRoleItemData.h"

#include <fmt/format.h>

#include "foundation/core/BaseDebug.h"

namespace Pellagon {

VOSelectRoleItemData::VOSelectRoleItemData(bool createSlot, const std::shared_ptr<Data::RoleMiniData>& summary) {
    if (!summary) {
        isCreateSlot = createSlot;
        return;
    }
    if (createSlot)
        BaseDebug::LogError(fmt::format(StateTexts::LogRolePlaceBothKinds, summary->roleId));
    isCreateSlot = false;
    age = summary->age;
    position = summary->Position();
    icon = summary->Portrait();
    number = summary->JerseyNumber();
    NumberColor = summary->JerseyColor();
    // A role without a name keeps the default text already in the field.
    roleName = summary->name.value_or(roleName);
    roleId = summary->roleId;
    retire = summary->isRetire;
}

}  // namespace Pellagon

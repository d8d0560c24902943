/*
 * Answers a simulated game's questions by forwarding them to the loaded role's data, converting
 * between the simulation's plain integers and the career's enums.
 */
#include "career/CareerRoleContext.h"

#include "career/ClutchManager.h"
#include "state/FastLink.h"
#include "state/LoadedRole.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/rules/GameUtil.h"

namespace Pellagon {
float CareerRoleContext::AbilityToBattleAttrFactor(Sim::SingleAttribute attribute) const {
    return LoadedRole::IsLoaded() ? GameUtil::CalcAbilityToBattleAttrFactor(static_cast<int>(attribute)) : 0.0f;
}

float CareerRoleContext::Fatigue() const {
    auto role = FastLink::RoleData();
    return role ? role->Fatigue : 0.0f;
}

int CareerRoleContext::PlayerSide(int competitionId) const {
    return static_cast<int>(LoadedRole::PlayerSide(static_cast<ConfMatchEnum>(competitionId)));
}

bool CareerRoleContext::DisallowMatchDraw() const {
    // The order matters: without a role's mini data the clutch manager is not asked, and draws
    // stay allowed.
    return FastLink::RoleMiniData() && ClutchManager::Instance().DisallowMatchDraw();
}

}  // namespace Pellagon

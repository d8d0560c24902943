#include "career/CareerRoleContext.h"

#include "career/ClutchManager.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/rules/GameUtil.h"

namespace Pellagon {
namespace {

bool RoleLoaded() { return FastLink::RoleData() && FastLink::RoleMiniData(); }

}  // namespace

float CareerRoleContext::AbilityToBattleAttrFactor(Sim::SingleAttribute attribute) const {
    return RoleLoaded() ? GameUtil::CalcAbilityToBattleAttrFactor(static_cast<int>(attribute)) : 0.0f;
}

float CareerRoleContext::Fatigue() const {
    auto role = FastLink::RoleData();
    return role ? role->Fatigue : 0.0f;
}

int CareerRoleContext::ClubId() const {
    auto summary = FastLink::RoleMiniData();
    return summary ? summary->clubId : 0;
}

int CareerRoleContext::NationalTeamId() const {
    auto role = FastLink::RoleData();
    return role ? static_cast<int>(role->NationalTeamCode) : 0;
}

bool CareerRoleContext::DisallowMatchDraw() const {
    return FastLink::RoleMiniData() && ClutchManager::Instance().DisallowMatchDraw();
}

}  // namespace Pellagon

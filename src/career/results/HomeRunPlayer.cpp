/*
 * Answers what an entrant is called and which club it plays for, from two sources: the role's own
 * summary when the id is the current role's, else the player configuration. Nothing is cached, so
 * a changed role name or club shows at the next call.
 */
#include "career/results/HomeRunPlayer.h"

#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfPlayer.h"
#include "state/FastLink.h"
#include "state/RoleMiniData.h"
#include "state/rules/TeamUtil.h"

namespace Pellagon {

bool HomeRunPlayer::IsUser() const { return PlayerId == FastLink::RoleId(); }

std::string HomeRunPlayer::PlayerName() const {
    if (IsUser())
        return FastLink::RoleMiniData()->name.value_or(std::string());
    // An id without a configuration row gives an empty name here and the club NONE in TeamCode.
    auto row = ConfigManger::Instance().GetConfPlayerById(PlayerId);
    return row ? row->Name : std::string();
}

ConfTeamEnum HomeRunPlayer::TeamCode() const {
    if (IsUser())
        return static_cast<ConfTeamEnum>(FastLink::RoleMiniData()->clubId);
    auto row = ConfigManger::Instance().GetConfPlayerById(PlayerId);
    return row ? TeamUtil::Str2TeamEnum(row->TeamCode) : ConfTeamEnum::NONE;
}

}  // namespace Pellagon

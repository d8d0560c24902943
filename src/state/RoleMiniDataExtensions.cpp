/*
 * Marks a summary for saving and rebuilds one from the career record. FromCareer starts with a
 * default summary and derives what it can: the age from two dates, the duty from the abilities
 * held, the club from the current contract and the league from the latest entry year. The result
 * is only returned; it is not marked dirty here.
 */
#include "state/RoleMiniDataExtensions.h"

#include <algorithm>
#include <optional>

#include "foundation/config/ConfigManger.h"
#include "foundation/config/GameConst.h"
#include "foundation/config/enums/PlayerDuty.h"
#include "foundation/config/records/ConfAbility.h"
#include "state/FastLink.h"
#include "state/RecordUtil.h"
#include "state/SaveFiles.h"
#include "state/StateTexts.h"

namespace Pellagon::Data {
namespace {

constexpr int StartAge = 18;

// The duty whose abilities the role holds most of; nothing without the ability table.
std::optional<PlayerDuty> DutyOf(const RoleData& role) {
    if (ConfigManger::Instance().GetTable<ConfAbility>() == nullptr)
        return std::nullopt;
    // Counts the duty's config rows whose ability the role holds; levels play no part.
    auto held = [&role](PlayerDuty duty) {
        ConfRows<ConfAbility> rows = ConfigManger::Instance().GetAllConfAbility(duty);
        return std::count_if(rows.begin(), rows.end(), [&role](const auto& row) {
            return role._abilityDic.Find(static_cast<ConfAbilityEnum>(row->Id)) != nullptr;
        });
    };
    // A tie goes to pitcher, so a role with no abilities (0 >= 0) becomes one too.
    return held(PlayerDuty::PITCHER) >= held(PlayerDuty::BATTER) ? PlayerDuty::PITCHER : PlayerDuty::BATTER;
}

}  // namespace

void RoleMiniDataExtensions::MarkDirty(const RoleMiniData& roleMiniData) {
    if (GameConst::DATA_SAVE_IGNORE)
        return;
    auto loaded = FastLink::RoleMiniData();
    // The comparison is by address: an equal copy of the loaded summary still passes null.
    RecordUtil::MarkDirty(StateTexts::RecordDir, SaveFiles::Summary(roleMiniData.roleId), roleMiniData,
                          loaded.get() == &roleMiniData ? loaded : nullptr);
}

int RoleMiniDataExtensions::AgeOn(const Date& birth, const Date& today) {
    // The birth date itself counts as age 18. Born 10 May of year 1, on 9 May of year 4: 18 + 3 =
    // 21, less 1 for the birthday still to come, so 20; a day later, 21.
    int age = StartAge + today.Year() - birth.Year();
    if (today.Month() < birth.Month() || (today.Month() == birth.Month() && today.Day() < birth.Day()))
        --age;
    return age;
}

std::shared_ptr<RoleMiniData> RoleMiniDataExtensions::FromCareer(const RoleData& role) {
    auto summary = std::make_shared<RoleMiniData>();
    summary->roleId = role.RoleId;
    summary->age = AgeOn(role.birthDate, role.today);
    if (std::optional<PlayerDuty> duty = DutyOf(role))
        summary->duty = EnumValue(*duty);
    if (role.CurrentContract) {
        summary->clubId = role.CurrentContract->ClubId;
        summary->enterClubDate = role.CurrentContract->CreateDate;
    }
    if (!role._enterLeagueYearDict.empty()) {
        // The highest year wins, and among equal years the first in map order. The check for an
        // empty map keeps last from being end().
        auto last = std::max_element(role._enterLeagueYearDict.begin(), role._enterLeagueYearDict.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
        summary->leagueLevel = last->first;
        summary->matchId = last->first;
    }
    for (const auto& [id, ability] : role._abilityDic)
        summary->abilityTotalLevel += ability.Level;
    return summary;
}

}  // namespace Pellagon::Data

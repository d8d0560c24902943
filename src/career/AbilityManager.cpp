/*
 * Keeps the current role's abilities in step with the figures derived from them. Role and summary
 * are fetched through Loaded when needed; only the list of chart axes is held between calls.
 * Experience enters through AddAbilityExp, which on a level gain also refreshes the chart, checks
 * the achievement and raises the summary's total. AddAbilityLevel feeds that same path, while
 * InitData and the debug method change the role directly.
 */
#include "career/AbilityManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "career/CareerTexts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfAbility.h"
#include "foundation/config/records/ConfAbilityLevel.h"
#include "foundation/config/records/ConfBaseProp.h"
#include "foundation/config/records/ConfMyAbility.h"
#include "foundation/core/BaseDebug.h"
#include "state/FastLink.h"
#include "state/LoadedRole.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/RoleMiniDataExtensions.h"

namespace Pellagon {
namespace {

constexpr int BattleMaxHp = 200;
// Chart values run from 0.3 to 1.0: a weighted sum of 90 or less sits at the floor, 150 gives 0.5,
// and 300 or more reaches the ceiling.
constexpr float ChartFloor = 0.3f;
constexpr float ChartCeiling = 1.0f;
constexpr float ChartScale = 300.0f;
constexpr int ChartAxesPerDuty = 6;

constexpr LoadedRole Loaded{"AbilityManager"};


// Returns a pointer into the role, so changes through it reach the role itself. Null means the
// role lacks the ability and the error is already logged.
UserAbility* Find(Data::RoleData& role, int id, std::string_view operation) {
    UserAbility* ability = role.GetAbility(static_cast<ConfAbilityEnum>(id));
    if (!ability)
        BaseDebug::LogError(fmt::format(CareerTexts::LogAbilityMissing, operation, id));
    return ability;
}

ConfRow<ConfAbilityLevel> LevelRow(int level) { return ConfigManger::Instance().GetConfAbilityLevelByLevel(level); }

// The ability's share of an axis in percent; 0 without an entry.
int AxisShare(const UserAbility& ability, int entry) {
    ConfRow<ConfAbility> conf = ability.Cfg();
    if (!conf || !conf->Hexagonratios || entry >= conf->Hexagonratios->Length())
        return 0;
    return (*conf->Hexagonratios)[entry];
}

}  // namespace

void GameLogic::AbilityManager::InitData(int rebirthCount, PlayerDuty duty) {
    ConfRow<ConfBaseProp> base = ConfigManger::Instance().GetConfBasePropByReborn(rebirthCount);
    if (!base) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogBasePropMissing, rebirthCount));
        // Leaving before ClearAbility keeps the role's old abilities when the base row is missing.
        return;
    }
    Data::RoleData& role = Loaded.Role("InitData");
    Data::RoleMiniData& summary = Loaded.Summary("InitData");
    role.ClearAbility();
    for (const auto& conf : ConfigManger::Instance().GetAllConfAbility(duty)) {
        auto id = static_cast<ConfAbilityEnum>(conf->Id);
        UserAbility ability = UserAbility::Create(id, base->AbilityLv);
        role.AddAbility(id, ability);
        summary.AddAbilityTotalLevel(ability.Level);
    }
    for (ConfHexagonEnum axis : ConfigManger::Instance().GetAllHexagonTypes(duty))
        summary.SetHexagonData(axis, ChartFloor);
}

OrderedMap<ConfAbilityEnum, int> GameLogic::AbilityManager::GetBattleAbilityLevelDic() {
    OrderedMap<ConfAbilityEnum, int> levels;
    for (const UserAbility& ability : Loaded.Role("GetBattleAbilityLevelDic").GetAbilityList())
        levels.Set(ability.Id, ability.Level);
    return levels;
}

int GameLogic::AbilityManager::AddAbilityExp(int abilityId, int exp, UserAbility& userAbility) {
    if (exp <= 0)
        return 0;
    Data::RoleData& role = Loaded.Role("AddAbilityExp");
    UserAbility* ability = Find(role, abilityId, "AddAbilityExp");
    if (!ability)
        return 0;
    int gained = ability->AddExp(exp);
    // Filled even when no level is gained, but left untouched by the two early returns above, so a
    // caller cannot rely on it after a result of 0.
    userAbility = *ability;
    if (gained <= 0)
        return gained;
    // The achievement goes by the weakest ability: with levels 13, 9 and 15 it is checked against
    // 9, whichever of them was raised.
    int lowest = ability->Level;
    for (const UserAbility& other : role.GetAbilityList())
        lowest = std::min(lowest, other.Level);
    RefreshHexagon();
    GameLogic::AchvMgr().CheckCompleteAchv(ConfAchvTriggerEnum::ATTRIBUTES, lowest);
    Loaded.Summary("AddAbilityExp").AddAbilityTotalLevel(gained);
    return gained;
}

std::shared_ptr<UserAbility> GameLogic::AbilityManager::GetAbility(int id) {
    UserAbility* ability = Find(Loaded.Role("GetAbility"), id, "GetAbility");
    return ability ? std::make_shared<UserAbility>(*ability) : nullptr;
}

std::vector<UserAbility> GameLogic::AbilityManager::GetAbilityList() { return Loaded.Role("GetAbilityList").GetAbilityList(); }

BattleAbility GameLogic::AbilityManager::ConvertMyBattleAblity() {
    Data::RoleData& role = Loaded.Role("ConvertMyBattleAblity");
    Data::RoleMiniData& summary = Loaded.Summary("ConvertMyBattleAblity");
    ConfRow<ConfMyAbility> conf = ConfigManger::Instance().GetConfMyAbility(summary.position, summary.leagueLevel);
    if (!conf)
        throw std::runtime_error(
            fmt::format(CareerTexts::MyAbilityMissing, summary.position, EnumValue(summary.leagueLevel)));
    // Age, name, id and energy are taken as they stand now; only the condition set below stays
    // live.
    BattleAbility battle(summary.Position(), *conf);
    battle.Age = summary.age;
    battle.Name = summary.name.value_or("");
    battle.Pid = summary.roleId;
    battle.CurrentHp = role.energy;
    battle.MaxHp = BattleMaxHp;
    // Read at each call, so a later change of the current role shows.
    battle.SetConditionSource([] { return Loaded.Role("BattleAbility.Status").status; },
                              [] { return Loaded.Summary("BattleAbility.IsInjured").IsInjured(); });
    return battle;
}

int GameLogic::AbilityManager::GetTotalLevel() { return Loaded.Role("GetTotalLevel").GetTotalAbilityLevel(); }

int GameLogic::AbilityManager::GetAvgLevel() {
    const Data::RoleData& role = Loaded.Role("GetAvgLevel");
    int count = role.GetAbilityCount();
    // Whole-number division drops the remainder, so 100 levels over 12 abilities give 8. The test
    // keeps a role without abilities from dividing by zero.
    return count == 0 ? 0 : role.GetTotalAbilityLevel() / count;
}

void GameLogic::AbilityManager::AddAbilityLevel(int abilityId, int addLevel) {
    if (addLevel <= 0)
        return;
    UserAbility* ability = Find(Loaded.Role("AddAbilityLevel"), abilityId, "AddAbilityLevel");
    if (!ability)
        return;
    int level = ability->Level;
    // Each level has its own price, so three levels from level 10 feed in the UpgradeExp of rows
    // 10, 11 and 12. A missing row ends the loop, and what was added before it stays.
    for (int i = 0; i < addLevel; ++i, ++level) {
        ConfRow<ConfAbilityLevel> row = LevelRow(level);
        if (!row)
            break;
        UserAbility added;
        AddAbilityExp(abilityId, row->UpgradeExp, added);
    }
}

int GameLogic::AbilityManager::AbilityCount() { return Loaded.Role("AbilityCount").GetAbilityCount(); }

void GameLogic::AbilityManager::AddAllAbilityLevel4Debug(int level) {
    Data::RoleData& role = Loaded.Role("AddAllAbilityLevel4Debug");
    Data::RoleMiniData& summary = Loaded.Summary("AddAllAbilityLevel4Debug");
    for (const UserAbility& listed : role.GetAbilityList()) {
        ConfRow<ConfAbilityLevel> from = LevelRow(listed.Level);
        ConfRow<ConfAbilityLevel> to = LevelRow(listed.Level + level);
        if (!from || !to)
            continue;
        role.GetAbility(listed.Id)->AddExp(to->TotalExp - from->TotalExp + 10);
        summary.AddAbilityTotalLevel(level);
    }
    RefreshHexagon();
}

float GameLogic::AbilityManager::ChartWeight(int level) {
    auto lv = static_cast<float>(level);
    // Steep up to level 50, flatter after it. The added 73.937889 is 50 to the power 1.1, so the
    // curves meet: level 50 gives about 73.94, level 51 about 74.94 and level 100 about 89.40.
    return level <= 50 ? std::pow(lv, 1.1f) : std::pow(lv - 50.0f, 0.7f) + 73.937889f;
}

void GameLogic::AbilityManager::RefreshHexagon() {
    Data::RoleMiniData& summary = Loaded.Summary("RefreshHexagon");
    // Looked up once and kept, so the axes follow the duty held at the first refresh.
    if (!hexagonTypes_)
        hexagonTypes_ = ConfigManger::Instance().GetAllHexagonTypes(static_cast<PlayerDuty>(summary.duty));
    std::vector<UserAbility> abilities = Loaded.Role("RefreshHexagon").GetAbilityList();
    for (ConfHexagonEnum axis : *hexagonTypes_) {
        int value = EnumValue(axis);
        float sum = 0;
        // Axes 1 to 6 and 7 to 12 both map to entries 0 to 5, so axis 8 reads entry 1. A 40
        // percent share at level 50 adds about 29.6 to the sum. An axis outside 1 to 12 is logged
        // and its sum stays 0, which the clamp lifts to the floor.
        if (value < 1 || value > 2 * ChartAxesPerDuty)
            BaseDebug::LogError(fmt::format(CareerTexts::LogHexagonAxisUnknown, value));
        else
            for (const UserAbility& ability : abilities)
                sum += static_cast<float>(AxisShare(ability, (value - 1) % ChartAxesPerDuty)) / 100.0f *
                       ChartWeight(ability.Level);
        summary.SetHexagonData(axis, std::clamp(sum / ChartScale, ChartFloor, ChartCeiling));
    }
    Data::RoleMiniDataExtensions::MarkDirty(summary);
}

}  // namespace Pellagon

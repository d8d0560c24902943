/*
 * Derives an ability's level and progress from its total experience, CurExp. CheckLevel recomputes
 * the other values from the configured level rows on construction and after each gain, while
 * loading prefers the values a record carries.
 */
#include "state/UserAbility.h"

#include <fmt/format.h>

#include <stdexcept>

#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfAbilityLevel.h"

namespace Pellagon {
namespace {

const std::vector<ConfRow<ConfAbilityLevel>>& LevelRows() {
    // The static empty list lets the function return a valid reference when there is no table.
    static const std::vector<ConfRow<ConfAbilityLevel>> none;
    const ConfigTable<ConfAbilityLevel>* table = ConfigManger::Instance().GetTable<ConfAbilityLevel>();
    return table ? table->GetList() : none;
}

}  // namespace

UserAbility::UserAbility(ConfAbilityEnum id, int curExp) : Id(id), CurExp(curExp) { CheckLevel(); }

UserAbility UserAbility::Create(ConfAbilityEnum id, int lv) {
    // One point above TotalExp is needed because CheckLevel counts a row as reached only when
    // CurExp exceeds it.
    for (const auto& row : LevelRows())
        if (row->Level == lv)
            return UserAbility(id, row->TotalExp + 1);
    throw std::invalid_argument(fmt::format("UserAbility::Create: no ability level {}", lv));
}

ConfRow<ConfAbility> UserAbility::Cfg() const {
    const ConfigTable<ConfAbility>* table = ConfigManger::Instance().GetTable<ConfAbility>();
    return table ? table->GetByID(static_cast<int>(Id)) : nullptr;
}

float UserAbility::FillAmount() const {
    if (IsMaxLevel)
        return 1;
    if (NextLevelExp == 0)
        return 0;
    return static_cast<float>(NowLevelExp) / static_cast<float>(NextLevelExp);
}

int UserAbility::AddExp(int exp) {
    int before = Level;
    CurExp += exp;
    CheckLevel();
    // One gain can cross several levels, so the difference may be above 1.
    return Level - before;
}

void UserAbility::CheckLevel() {
    const auto& rows = LevelRows();
    const ConfAbilityLevel* reached = nullptr;
    const ConfAbilityLevel* next = nullptr;
    // Rows must ascend by TotalExp, as the walk stops at the first one not exceeded. With totals
    // 0, 100 and 250, CurExp 100 still reaches only the first row; 101 reaches the second with
    // NowLevelExp 1.
    for (const auto& row : rows) {
        if (row->TotalExp >= CurExp) {
            next = row.get();
            break;
        }
        reached = row.get();
    }
    Level = reached ? reached->Level : 0;
    NowLevelExp = reached ? CurExp - reached->TotalExp : CurExp;
    IsMaxLevel = next == nullptr;
    NextLevelExp = next ? next->UpgradeExp : 0;
}

void AfterLoad(UserAbility& ability, std::size_t keysRead) {
    // The copy is taken first because CheckLevel overwrites all four derived fields. With 4 keys
    // read, Level and NowLevelExp are restored and the other two stay computed.
    UserAbility stored = ability;
    ability.CheckLevel();
    if (keysRead > 2)
        ability.Level = stored.Level;
    if (keysRead > 3)
        ability.NowLevelExp = stored.NowLevelExp;
    if (keysRead > 4)
        ability.NextLevelExp = stored.NextLevelExp;
    if (keysRead > 5)
        ability.IsMaxLevel = stored.IsMaxLevel;
}

}  // namespace Pellagon

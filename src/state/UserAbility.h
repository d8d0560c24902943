#pragma once

#include <cstddef>

#include "foundation/config/ConfigTable.h"
#include "foundation/config/enums/ConfAbilityEnum.h"
#include "foundation/config/records/ConfAbility.h"
#include "state/SaveKeys.h"

namespace Pellagon {

// One ability of the role: its total experience and the level that experience gives by the
// ability-level table.
class UserAbility {
public:
    ConfAbilityEnum Id{};
    int CurExp = 0;
    int Level = 0;
    int NowLevelExp = 0;   // experience gained within the current level
    int NextLevelExp = 0;  // experience the current level needs to reach the next
    bool IsMaxLevel = false;

    UserAbility() = default;
    UserAbility(ConfAbilityEnum id, int curExp);

    // An ability just past the total experience of level `lv`; std::invalid_argument when the
    // table has no such level.
    static UserAbility Create(ConfAbilityEnum id, int lv);

    ConfRow<ConfAbility> Cfg() const;
    float FillAmount() const;

    // Adds experience; gives the levels gained.
    int AddExp(int exp);
    // Recomputes the level fields from CurExp over the ability-level rows in table order.
    void CheckLevel();
};

SAVE_KEYS(UserAbility,
    KEY(0, Id),
    KEY(1, CurExp),
    KEY(2, Level),
    KEY(3, NowLevelExp),
    KEY(4, NextLevelExp),
    KEY(5, IsMaxLevel));

// A saved ability is rebuilt from its id and experience; the stored level fields the file holds
// then take precedence.
void AfterLoad(UserAbility& ability, std::size_t keysRead);

}  // namespace Pellagon

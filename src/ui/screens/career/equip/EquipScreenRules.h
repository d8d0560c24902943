#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/enums/ConfArmorEnum.h"
#include "career/IEquipManager.h"
#include "state/ItemData.h"

namespace Pellagon {

// The rules the equipment screens and widgets share: which pieces are bats, who may upgrade what,
// the cost of a level as the screens show it, and the tips of a refused upgrade.
class EquipScreenRules {
public:
    static bool IsBat(ConfArmorEnum armor);
    // The role's league is the second (MiPB) or above.
    static bool FromSecondLeague();
    // The role's league is the first (CLB) or below.
    static bool InFirstLeague();
    // Duty PITCHER or TWO_WAY.
    static bool IsPitcher();
    // Duty BATTER or TWO_WAY.
    static bool IsBatter();
    static int Level(ConfArmorEnum armor);
    // The quality an icon shows: 4 for a bat, else the level's quality.
    static int IconQuality(ConfArmorEnum armor, int level);
    // The quality an upgrade may raise: the ball's grade quality for BALL, else the icon's.
    static int UpgradeQuality(ConfArmorEnum armor, int level);

    // The materials of one more level of a kind other than the ball; nullopt, with an error naming
    // the table, the kind and the level, when its row is missing.
    static std::optional<std::vector<ItemData>> UpgradeCost(std::string_view screen, ConfArmorEnum armor, int level);
    // The materials of the kind's first break-through; nullopt, with an error, when its row is missing.
    static std::optional<std::vector<ItemData>> FirstBreakCost(std::string_view screen, ConfArmorEnum armor);
    // The tip of a refusal by the manager; nothing for a success.
    static void ShowRefusal(UpdateEquipError answer);
    static void ShowMaterialShort();

    // The localised name and description of a kind; empty, with an error naming the table and the
    // id, when it has no row.
    static std::string ArmorName(std::string_view screen, ConfArmorEnum armor);
    static std::string ArmorDesc(std::string_view screen, ConfArmorEnum armor);
};

}  // namespace Pellagon

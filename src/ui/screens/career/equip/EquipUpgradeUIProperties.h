#pragma once

#include "foundation/config/enums/ConfArmorEnum.h"
#include "ui/shell/frame/ScreenProperties.h"

namespace Pellagon {

// The upgrade screen of one piece of equipment other than the bats and the pitch types. The level
// is the one when opened; the screen reads the level anew.
class EquipUpgradeUIProperties : public UIFramework::PanelProperties {
public:
    ConfArmorEnum ArmorId = ConfArmorEnum::SHOES;
    int Level = 0;

    EquipUpgradeUIProperties() = default;
    EquipUpgradeUIProperties(ConfArmorEnum armorId, int level) : ArmorId(armorId), Level(level) {}
};

}  // namespace Pellagon

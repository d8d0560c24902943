#pragma once

#include <optional>
#include <string>
#include <vector>

#include "career/GameLogic.h"
#include "foundation/core/Singleton.h"
#include "career/IEquipManager.h"
#include "state/ItemData.h"

namespace Pellagon {

// The levels of the role's equipment: the starting kit of its duty, upgrades one level at a time
// for the configured materials, the equipment milestones of the achievements, and the ability
// bonus that shoes, glove and guard give in games.
class GameLogic::EquipManager : public IEquipManager, public Singleton<GameLogic::EquipManager> {
public:
    // Nothing when the role holds equipment already; another duty than pitcher or batter is
    // logged and gets nothing.
    void InitData(PlayerDuty duty) override;
    int GetEquipLevel(ConfArmorEnum armorId) override;
    // A piece the role does not hold, or whose level row is missing at its level, is
    // std::invalid_argument naming piece and level, nothing taken.
    UpdateEquipError UpdateEquip(ConfArmorEnum armorId) override;
    int GetAllEquipAbilityAddon() override;
    void DestroyInstance() override { Destroy(); }

    // The reward text the piece's next level costs at this level (the ball's rows for the ball);
    // nothing without a row.
    static std::optional<std::string> UpgradeMaterial(ConfArmorEnum armorId, int level);

private:
    friend class Singleton<GameLogic::EquipManager>;
    EquipManager() = default;

    void ReportAchievements(ConfArmorEnum armorId, int from, int to);
};

}  // namespace Pellagon

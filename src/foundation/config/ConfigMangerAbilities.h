#pragma once

#include "foundation/config/ConfRow.h"
#include "foundation/config/enums/ConfAbilityEnum.h"
#include "foundation/config/enums/ConfArmorEnum.h"
#include "foundation/config/enums/ConfHexagonEnum.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfPitchBallEnum.h"
#include "foundation/config/enums/PlayerDuty.h"

#include <string_view>
#include <vector>

namespace Pellagon {

class ConfigManger;
struct ConfAbility;
struct ConfAbilityLevel;
struct ConfArmor;
struct ConfArmorAbility;
struct ConfArmorEffect;
struct ConfArmorLevel;
struct ConfBaseProp;
struct ConfClubPlayerBonus;
struct ConfHexagon;
struct ConfMyAbility;
struct ConfPersonalTrian;
struct ConfPitchBall;
struct ConfPitchBallLevel;
struct ConfSkillTrain;

// Abilities and their levels, the role's rating templates and base properties, the radar axes,
// training, equipment, pitch types and the bats against pitches of the clutch duel: a query family
// of ConfigManger (whose header states the rules all families share), reached as
// ConfigManger::Instance().GetX(...). The rows are returned by record type only; a unit that reads
// them includes their record headers.
class ConfigMangerAbilities {
public:
    // std::logic_error for TWO_WAY, std::invalid_argument for any other duty that is not a role's.
    ConfRows<ConfAbility> GetAllConfAbility(PlayerDuty duty) const;
    ConfRow<ConfAbility> GetConfAbilityById(ConfAbilityEnum id) const { return GetConfAbilityById(EnumValue(id)); }
    ConfRow<ConfAbility> GetConfAbilityById(int id) const;
    ConfRow<ConfAbilityLevel> GetConfAbilityLevelByLevel(int lv) const;
    const ConfRows<ConfAbilityLevel>& GetAllConfAbilityLevel() const;
    // pos is a Sim::Position value; a pitcher (P) is looked up as a starting pitcher (SP).
    ConfRow<ConfMyAbility> GetConfMyAbility(int pos, int leagueLevel) const;
    ConfRow<ConfMyAbility> GetConfMyAbility(int pos, ConfMatchEnum leagueLevel) const {
        return GetConfMyAbility(pos, EnumValue(leagueLevel));
    }
    // The table's last row when no row has that rebirth count.
    ConfRow<ConfBaseProp> GetConfBasePropByReborn(int rebornCount) const;
    std::vector<ConfHexagonEnum> GetAllHexagonTypes(PlayerDuty duty) const;
    ConfRows<ConfHexagon> GetAllConfHexagon(PlayerDuty duty) const;
    ConfRow<ConfSkillTrain> GetConfSkillTrainById(int id) const;
    const ConfRows<ConfSkillTrain>& GetAllConfSkillTrain() const;
    ConfRow<ConfPersonalTrian> GetConfPersonalTrainById(int id) const;
    const ConfRows<ConfPersonalTrian>& GetAllConfPersonalTrain() const;
    ConfRows<ConfClubPlayerBonus> GetAllConfClubPlayerBonus(PlayerDuty duty) const;
    ConfRow<ConfClubPlayerBonus> GetConfClubPlayerBonusById(int id) const;
    ConfRow<ConfArmor> GetConfBatById(ConfArmorEnum id) const;
    ConfRows<ConfArmorEffect> GetConfArmorEffects(ConfArmorEnum armorId) const;
    ConfRows<ConfArmorEffect> GetUnlockConfArmorEffectsByLevel(ConfArmorEnum armorId, int level) const;
    ConfRow<ConfArmorLevel> GetConfArmorLevel(ConfArmorEnum armorId, int level) const;
    ConfRow<ConfArmorAbility> GetConfArmorAbilityByAbilityId(int abilityId) const;
    // The highest level of the kind (of the pitch types for BALL); std::runtime_error without one.
    int GetArmorMaxLevel(ConfArmorEnum armorId) const;
    ConfRow<ConfPitchBall> GetConfPitchBallById(ConfPitchBallEnum id) const;
    const ConfRows<ConfPitchBall>& GetAllConfPitchBalls() const;
    // std::runtime_error on an empty table.
    int GetPitchBallMaxLevel() const;
    ConfRow<ConfPitchBallLevel> GetConfPitchBallLevel(int level) const;
    // The highest and lowest level of a grade; 0 when no row has that grade.
    int GetConfPitchBallFinalLevel(std::string_view grade) const;
    int GetConfPitchBallFirstLevel(std::string_view grade) const;
    // 1 where the bat handles the pitch well, -1 where it is weak; 0 for any other kind or no row.
    int Bat2PitchType(ConfArmorEnum bat, ConfPitchBallEnum pitchType) const;
    // Both shuffle the bats-against-pitches table first.
    ConfArmorEnum SelectBadBat(ConfPitchBallEnum pitchType);
    ConfPitchBallEnum SelectBadPitchType(ConfArmorEnum bat);

protected:
    ConfigMangerAbilities() = default;
    ~ConfigMangerAbilities() = default;

private:
    const ConfigManger& Config() const;
    ConfigManger& Config();
};

}  // namespace Pellagon

/*
 * Creates and raises the equipment levels held in the loaded role, and derives achievement
 * progress and an ability bonus from them. InitData has to fill the levels first, because
 * UpdateEquip throws for a piece at level 0 or below. An upgrade passes its checks before anything
 * changes, then takes the items, stores the level and tells listeners, achievements and the event
 * log. The ball has its own level table for costs and grades; the other pieces share the armor
 * level table. The bonus is worked out anew from the stored levels at each call.
 */
#include "career/EquipManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>

#include "career/CareerPorts.h"
#include "career/CareerTexts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfArmorAbility.h"
#include "foundation/config/records/ConfArmorEffect.h"
#include "foundation/config/records/ConfArmorLevel.h"
#include "foundation/config/records/ConfPitchBallLevel.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/RoundGate.h"
#include "foundation/rules/EquipUtil.h"
#include "state/FastLink.h"
#include "state/LoadedRole.h"
#include "state/GameData.h"
#include "state/GameDataExtensions.h"
#include "state/RewardUtil.h"
#include "state/RoleData.h"
#include "state/RoleDataExtensions.h"
#include "state/RoleMiniData.h"

namespace Pellagon {
namespace {

using Armor = ConfArmorEnum;

// Both kits contain every piece of WornPieces, so the lowest worn level starts at 1 for either
// duty.
constexpr Armor BatterKit[] = {Armor::BAT, Armor::GLOVE, Armor::GUARD, Armor::SHOES,
                               Armor::BAT_SPEED, Armor::BAT_HEAVY, Armor::BAT_CONTROL};
constexpr Armor PitcherKit[] = {Armor::GLOVE, Armor::GUARD, Armor::SHOES, Armor::BALL};
// The pieces whose bonus counts in games and whose lowest level is a milestone.
constexpr Armor WornPieces[] = {Armor::SHOES, Armor::GLOVE, Armor::GUARD};

constexpr LoadedRole Loaded{"EquipManager"};

PlayerDuty Duty() { return static_cast<PlayerDuty>(Loaded.Summary("duty").duty); }

bool IsWorn(Armor armorId) { return std::find(std::begin(WornPieces), std::end(WornPieces), armorId) != std::end(WornPieces); }

// The quality trigger of a piece that has one.
std::optional<ConfAchvTriggerEnum> QualityTrigger(Armor armorId) {
    // The other bats get no quality progress. The ball has none here either, because
    // ReportAchievements judges it by grade.
    switch (armorId) {
    case Armor::BAT:
        return ConfAchvTriggerEnum::ARMOR_BAT;
    case Armor::SHOES:
        return ConfAchvTriggerEnum::ARMOR_SHOES;
    case Armor::GLOVE:
        return ConfAchvTriggerEnum::ARMOR_GLOVE;
    case Armor::GUARD:
        return ConfAchvTriggerEnum::ARMOR_GUARD;
    default:
        return std::nullopt;
    }
}

std::string BallGrade(int level) {
    ConfRow<ConfPitchBallLevel> row = ConfigManger::Instance().GetConfPitchBallLevel(level);
    return row ? row->Grade : std::string();
}

// Any other duty weighs 0, so its abilities add nothing to the bonus.
float DutyCoefficient(const ConfArmorAbility& coefficients, PlayerDuty duty) {
    switch (duty) {
    case PlayerDuty::PITCHER:
        return coefficients.PitcherCoef;
    case PlayerDuty::BATTER:
        return coefficients.BatterCoef;
    default:
        return 0;
    }
}

}  // namespace

void GameLogic::EquipManager::InitData(PlayerDuty duty) {
    Data::RoleData& role = Loaded.Role("InitData");
    // A second call must not put upgraded pieces back to level 1.
    if (role.EquipCount() > 0)
        return;
    std::span<const Armor> kit;
    if (duty == PlayerDuty::BATTER)
        kit = BatterKit;
    else if (duty == PlayerDuty::PITCHER)
        kit = PitcherKit;
    else {
        BaseDebug::LogError(fmt::format(CareerTexts::LogEquipUnknownDuty, EnumToString(duty)));
        return;
    }
    // Pieces start at 1, since UpdateEquip takes 0 or less as not held.
    OrderedMap<int, int> levels;
    for (Armor armorId : kit)
        levels.Set(EnumValue(armorId), 1);
    role.InitEquipDict(std::move(levels));
}

int GameLogic::EquipManager::GetEquipLevel(ConfArmorEnum armorId) { return Loaded.Role("GetEquipLevel").GetEquipLevel(armorId); }

// The row of the current level holds the price of leaving it: going from 3 to 4 is paid from row
// 3.
std::optional<std::string> GameLogic::EquipManager::UpgradeMaterial(ConfArmorEnum armorId, int level) {
    if (armorId == Armor::BALL) {
        ConfRow<ConfPitchBallLevel> row = ConfigManger::Instance().GetConfPitchBallLevel(level);
        return row ? std::optional(row->UpgradeMaterial) : std::nullopt;
    }
    ConfRow<ConfArmorLevel> row = ConfigManger::Instance().GetConfArmorLevel(armorId, level);
    return row ? std::optional(row->UpgradeMaterial) : std::nullopt;
}

UpdateEquipError GameLogic::EquipManager::UpdateEquip(ConfArmorEnum armorId) {
    Data::RoleData& role = Loaded.Role("UpdateEquip");
    int level = role.GetEquipLevel(armorId);
    if (level <= 0)
        throw std::invalid_argument(fmt::format(CareerTexts::EquipNotHeld, EnumToString(armorId), level));
    // Tested before the cost, so a piece at its maximum answers MaxLevel whatever items the role
    // has.
    if (level >= ConfigManger::Instance().GetArmorMaxLevel(armorId)) {
        BaseDebug::Log(fmt::format(CareerTexts::LogEquipRefused, EnumToString(armorId), level, "MaxLevel"));
        return UpdateEquipError::MaxLevel;
    }
    std::optional<std::string> material = UpgradeMaterial(armorId, level);
    if (!material)
        throw std::invalid_argument(fmt::format(CareerTexts::EquipLevelRowMissing, EnumToString(armorId), level));
    std::vector<ItemData> costs = RewardUtil::StrToRewards(*material);
    if (!ItemDataExtensions::IsEnough(costs)) {
        BaseDebug::Log(fmt::format(CareerTexts::LogEquipRefused, EnumToString(armorId), level, "MaterialNotEnough"));
        return UpdateEquipError::MaterialNotEnough;
    }
    // Every refusal and the missing-row exception lie above this line, so a refused upgrade costs
    // no items.
    GameLogic::ItemMgr().ReduceItem(costs, ItemChangeReason::UpdateEquip, false);
    role.SetEquipLevel(armorId, level + 1);
    // Posted after the level is stored, so a listener that reads it finds the new one.
    RoundGate::Post([] { ActionManager::Equip::OnEquipLevelChange.Raise(); });
    // Has to follow SetEquipLevel, because the lowest worn level is read back from the role.
    ReportAchievements(armorId, level, level + 1);
    Data::RoleDataExtensions::MarkDirty(role);
    // The account may be absent; the upgrade still counts as a success.
    if (auto account = FastLink::GameData())
        Data::GameDataExtensions::MarkDirty(*account);
    CareerPorts::EventLog.Get()->LogEquipment(EnumValue(armorId), level + 1);
    return UpdateEquipError::Success;
}

void GameLogic::EquipManager::ReportAchievements(ConfArmorEnum armorId, int from, int to) {
    IAchvManager& achievements = GameLogic::AchvMgr();
    if (auto trigger = QualityTrigger(armorId)) {
        // Progress comes from a change of quality, not of level: a step that stays within one
        // quality reports nothing, and a step that raises it counts 1.
        if (EquipUtil::EquipLevel2Quality(to) > EquipUtil::EquipLevel2Quality(from))
            achievements.UpdateProgress(*trigger, 1, true);
    } else if (armorId == Armor::BALL && EquipUtil::IsNextGrade(BallGrade(from), BallGrade(to))) {
        achievements.UpdateProgress(ConfAchvTriggerEnum::PITCH_SKILLS, 1, true);
    }
    const Data::RoleData& role = Loaded.Role("UpdateEquip");
    // Shoes at 3, glove at 5 and guard at 2 report 2, and raising the glove leaves it at 2. The
    // check runs after an upgrade of any piece, worn or not.
    int lowest = role.GetEquipLevel(WornPieces[0]);
    for (Armor piece : WornPieces)
        lowest = std::min(lowest, role.GetEquipLevel(piece));
    achievements.CheckCompleteAchv(ConfAchvTriggerEnum::ARMOR_ALL, lowest);
}

// Each worn piece adds its level's add-on times the duty's coefficient, once for each unlocked
// ability. An add-on of 10 with coefficients 0.5 and 0.25 gives 7.5.
int GameLogic::EquipManager::GetAllEquipAbilityAddon() {
    PlayerDuty duty = Duty();
    float sum = 0;
    for (const auto& [armorId, level] : Loaded.Role("GetAllEquipAbilityAddon").GetAllEquipLevels()) {
        if (!IsWorn(armorId))
            continue;
        // A set, so two effects of one piece that name the same ability count it once. It starts
        // empty for each piece, so the same ability on another piece counts again.
        std::set<int> abilities;
        for (const auto& effect : ConfigManger::Instance().GetUnlockConfArmorEffectsByLevel(armorId, level))
            if (effect->AbilityItems)
                abilities.insert(effect->AbilityItems->begin(), effect->AbilityItems->end());
        ConfRow<ConfArmorLevel> row = ConfigManger::Instance().GetConfArmorLevel(armorId, level);
        if (!row)
            continue;
        for (int abilityId : abilities)
            if (ConfRow<ConfArmorAbility> coefficients = ConfigManger::Instance().GetConfArmorAbilityByAbilityId(abilityId))
                sum += DutyCoefficient(*coefficients, duty) * static_cast<float>(row->AbilityAddon);
    }
    // The fraction is cut once, after all pieces: 7.5 and 7.5 give 15, where cutting each piece
    // would give 14.
    return static_cast<int>(sum);
}

}  // namespace Pellagon

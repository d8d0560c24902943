/*
 * Gathers the questions the equipment screens ask about the role, the pieces and their costs, and
 * the tips they share. Role questions read the current role summary on each call and fall back to
 * neutral values without one. Configuration lookups turn a missing row into an error log plus an
 * empty result, so a screen can carry on. Nothing is cached here.
 */
#include "ui/screens/career/equip/EquipScreenRules.h"

#include <fmt/format.h>

#include <stdexcept>

#include "career/DtoManager.h"
#include "career/GameLogic.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/PlayerDuty.h"
#include "foundation/config/records/ConfArmor.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/rules/EquipUtil.h"
#include "state/FastLink.h"
#include "state/RoleMiniData.h"
#include "ui/screens/career/equip/EquipScreenTexts.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {
namespace {

namespace T = EquipScreenTexts;

// Bats have no level-based quality on their icons; IconQuality returns this for each of them.
constexpr int BatQuality = 4;

// Returns a plain integer, 0 without a role, so the league checks can compare it by order with
// ConfMatchEnum values.
int LeagueLevel() {
    const auto summary = FastLink::RoleMiniData();
    return summary == nullptr ? 0 : static_cast<int>(summary->leagueLevel);
}

// UNKNOWN matches neither IsPitcher nor IsBatter, so both are false without a role.
PlayerDuty Duty() {
    const auto summary = FastLink::RoleMiniData();
    return summary == nullptr ? PlayerDuty::UNKNOWN : static_cast<PlayerDuty>(summary->duty);
}

// The returned row may be empty: the error is logged here, but callers must still test it before
// reading a field. The lookup serves all kinds passed in, not just bats.
ConfRow<ConfArmor> ArmorRow(std::string_view screen, ConfArmorEnum armor) {
    ConfRow<ConfArmor> row = ConfigManger::Instance().GetConfBatById(armor);
    if (!row)
        BaseDebug::LogError(fmt::format(T::ArmorRowMissing, screen, EnumValue(armor)));
    return row;
}

}  // namespace

// Covers the general BAT kind as well as the three types that are upgraded separately. A new bat
// kind must be added here, or it gets level-based icons and no lock.
bool EquipScreenRules::IsBat(ConfArmorEnum armor) {
    return armor == ConfArmorEnum::BAT || armor == ConfArmorEnum::BAT_SPEED || armor == ConfArmorEnum::BAT_HEAVY ||
           armor == ConfArmorEnum::BAT_CONTROL;
}

bool EquipScreenRules::FromSecondLeague() { return LeagueLevel() >= static_cast<int>(ConfMatchEnum::MiPB); }

bool EquipScreenRules::InFirstLeague() { return LeagueLevel() <= static_cast<int>(ConfMatchEnum::CLB); }

// TWO_WAY satisfies this and IsBatter alike, so the two are not opposites.
bool EquipScreenRules::IsPitcher() { return Duty() == PlayerDuty::PITCHER || Duty() == PlayerDuty::TWO_WAY; }

bool EquipScreenRules::IsBatter() { return Duty() == PlayerDuty::BATTER || Duty() == PlayerDuty::TWO_WAY; }

int EquipScreenRules::Level(ConfArmorEnum armor) { return GameLogic::EquipMgr().GetEquipLevel(armor); }

int EquipScreenRules::IconQuality(ConfArmorEnum armor, int level) {
    return IsBat(armor) ? BatQuality : EquipUtil::EquipLevel2Quality(level);
}

// The ball has its own quality scale. For a bat the result is 4 at any level, so comparing it
// before and after an upgrade shows no rise.
int EquipScreenRules::UpgradeQuality(ConfArmorEnum armor, int level) {
    return armor == ConfArmorEnum::BALL ? EquipUtil::PitchBallQuality(level) : IconQuality(armor, level);
}

// Nullopt means the lookup failed, which differs from a valid but empty list; the screens turn it
// into costMissing_ and stop the upgrade. Only std::runtime_error and types derived from it are
// caught, so other exceptions reach the caller.
std::optional<std::vector<ItemData>> EquipScreenRules::UpgradeCost(std::string_view screen, ConfArmorEnum armor,
                                                                   int level) {
    try {
        return DtoManager::Instance().GetEquipUpgradeCostItemList(armor, level);
    } catch (const std::runtime_error&) {
        BaseDebug::LogError(fmt::format(T::ArmorLevelRowMissing, screen, EnumToString(armor), level));
        return std::nullopt;
    }
}

std::optional<std::vector<ItemData>> EquipScreenRules::FirstBreakCost(std::string_view screen, ConfArmorEnum armor) {
    try {
        return DtoManager::Instance().GetEquipFirstBreakCostItemList(armor);
    } catch (const std::runtime_error&) {
        BaseDebug::LogError(fmt::format(T::FirstBreakRowMissing, screen, EnumToString(armor)));
        return std::nullopt;
    }
}

// Answers other than these two, Success included, show no tip.
void EquipScreenRules::ShowRefusal(UpdateEquipError answer) {
    if (answer == UpdateEquipError::MaterialNotEnough)
        UIUtil::ShowTip(UIUtil::Local(T::KeyMaterialRefused));
    else if (answer == UpdateEquipError::MaxLevel)
        UIUtil::ShowTip(UIUtil::Local(T::KeyMaxLevel));
}

void EquipScreenRules::ShowMaterialShort() { UIUtil::ShowTip(UIUtil::Local(T::KeyMaterialShort)); }

std::string EquipScreenRules::ArmorName(std::string_view screen, ConfArmorEnum armor) {
    ConfRow<ConfArmor> row = ArmorRow(screen, armor);
    return row ? row->Name() : std::string();
}

// An empty string stands for a missing row, so a caller can set it on a text directly.
std::string EquipScreenRules::ArmorDesc(std::string_view screen, ConfArmorEnum armor) {
    ConfRow<ConfArmor> row = ArmorRow(screen, armor);
    return row ? row->Desc() : std::string();
}

}  // namespace Pellagon

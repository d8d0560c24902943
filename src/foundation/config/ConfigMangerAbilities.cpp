// The queries on abilities and their levels, the role's rating templates and base properties, the
// radar axes, training, equipment, pitch types and the bats against pitches of the clutch duel.
#include "foundation/config/CellText.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/EnumCell.h"
#include "foundation/util/RandUtil.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Pellagon {
namespace {

// The positions whose abilities a batter learns (ConfAbility Positons holds member names).
constexpr Sim::Position BatterPositions[] = {Sim::Position::_1B, Sim::Position::_2B, Sim::Position::_3B,
                                             Sim::Position::SS,  Sim::Position::LF,  Sim::Position::CF,
                                             Sim::Position::RF,  Sim::Position::C};

bool HasPosition(const ConfAbility& ability, Sim::Position pos) {
    return ability.Positons && ability.Positons->Contains(EnumToString(pos));
}

bool IsBatterAbility(const ConfAbility& ability) {
    return std::any_of(std::begin(BatterPositions), std::end(BatterPositions),
                       [&](Sim::Position pos) { return HasPosition(ability, pos); });
}

// The position of a position code, letter case ignored.
Sim::Position PositionOfCode(std::string_view code) {
    for (const ConfigTexts::PositionCode& entry : ConfigTexts::PositionCodes)
        if (CellText::EqualsIgnoreCase(entry.code, code))
            return entry.position;
    throw std::invalid_argument(fmt::format(ConfigTexts::QueryUnknownPositionCode, code));
}

// How a bat kind fares against the row's pitch type; nullopt for a kind that is not a bat.
std::optional<int> BatColumn(const ConfBatBall& row, ConfArmorEnum bat) {
    switch (bat) {
    case ConfArmorEnum::BAT_SPEED:
        return row.Speedbat;
    case ConfArmorEnum::BAT_HEAVY:
        return row.Heavybat;
    case ConfArmorEnum::BAT_CONTROL:
        return row.Controlbat;
    default:
        return std::nullopt;
    }
}

bool IsRowOfPitch(const ConfBatBall& row, ConfPitchBallEnum pitchType) {
    return ParseEnumCell<ConfPitchBallEnum>(row.PitchBall) == pitchType;
}

// The lowest and highest Level of the rows; nullopt for no row.
template <class Row>
std::optional<std::pair<int, int>> LevelSpan(const std::vector<Row>& rows) {
    if (rows.empty())
        return std::nullopt;
    auto [lowest, highest] = std::minmax_element(rows.begin(), rows.end(),
                                                 [](const Row& a, const Row& b) { return a->Level < b->Level; });
    return std::pair{(*lowest)->Level, (*highest)->Level};
}

}  // namespace

ConfigManger::Rows<ConfAbility> ConfigManger::GetAllConfAbility(PlayerDuty duty) const {
    switch (duty) {
    case PlayerDuty::PITCHER:
        return RowsWhere<ConfAbility>(
            [](const ConfAbility& ability) { return HasPosition(ability, Sim::Position::P); });
    case PlayerDuty::BATTER:
        return RowsWhere<ConfAbility>(IsBatterAbility);
    case PlayerDuty::TWO_WAY:
        throw std::logic_error(std::string(ConfigTexts::QueryTwoWayAbilities));
    default:
        throw std::invalid_argument(fmt::format(ConfigTexts::QueryUnknownDuty, EnumToString(duty)));
    }
}

ConfRow<ConfAbility> ConfigManger::GetConfAbilityById(int id) const {
    return ById<ConfAbility>(id);
}

ConfRow<ConfAbilityLevel> ConfigManger::GetConfAbilityLevelByLevel(int lv) const {
    return FirstWhere<ConfAbilityLevel>([&](const ConfAbilityLevel& level) { return level.Level == lv; });
}

const ConfigManger::Rows<ConfAbilityLevel>& ConfigManger::GetAllConfAbilityLevel() const {
    return WholeTable<ConfAbilityLevel>();
}

ConfRow<ConfMyAbility> ConfigManger::GetConfMyAbility(int pos, int leagueLevel) const {
    const auto asked = static_cast<Sim::Position>(pos);
    const Sim::Position wanted = asked == Sim::Position::P ? Sim::Position::SP : asked;
    return FirstWhere<ConfMyAbility>([&](const ConfMyAbility& row) {
        return row.LeagueLevel == leagueLevel && PositionOfCode(row.Pos) == wanted;
    });
}

ConfRow<ConfBaseProp> ConfigManger::GetConfBasePropByReborn(int rebornCount) const {
    if (ConfRow<ConfBaseProp> row = FirstWhere<ConfBaseProp>([&](const ConfBaseProp& prop) { return prop.Reborn == rebornCount; }))
        return row;
    const Rows<ConfBaseProp>& rows = WholeTable<ConfBaseProp>();
    return rows.empty() ? nullptr : rows.back();
}

std::vector<ConfHexagonEnum> ConfigManger::GetAllHexagonTypes(PlayerDuty duty) const {
    std::vector<ConfHexagonEnum> axes;
    for (const ConfRow<ConfHexagon>& axis : GetAllConfHexagon(duty))
        axes.push_back(static_cast<ConfHexagonEnum>(axis->Id));
    return axes;
}

ConfigManger::Rows<ConfHexagon> ConfigManger::GetAllConfHexagon(PlayerDuty duty) const {
    return RowsWhere<ConfHexagon>([&](const ConfHexagon& axis) { return axis.Duty == EnumValue(duty); });
}

ConfRow<ConfSkillTrain> ConfigManger::GetConfSkillTrainById(int id) const {
    return ById<ConfSkillTrain>(id);
}

const ConfigManger::Rows<ConfSkillTrain>& ConfigManger::GetAllConfSkillTrain() const {
    return WholeTable<ConfSkillTrain>();
}

ConfRow<ConfPersonalTrian> ConfigManger::GetConfPersonalTrainById(int id) const {
    return ById<ConfPersonalTrian>(id);
}

const ConfigManger::Rows<ConfPersonalTrian>& ConfigManger::GetAllConfPersonalTrain() const {
    return WholeTable<ConfPersonalTrian>();
}

ConfigManger::Rows<ConfClubPlayerBonus> ConfigManger::GetAllConfClubPlayerBonus(PlayerDuty duty) const {
    return RowsWhere<ConfClubPlayerBonus>([&](const ConfClubPlayerBonus& bonus) { return bonus.Duty == EnumValue(duty); });
}

ConfRow<ConfClubPlayerBonus> ConfigManger::GetConfClubPlayerBonusById(int id) const {
    return ById<ConfClubPlayerBonus>(id);
}

ConfRow<ConfArmor> ConfigManger::GetConfBatById(ConfArmorEnum id) const {
    return ById<ConfArmor>(EnumValue(id));
}

ConfigManger::Rows<ConfArmorEffect> ConfigManger::GetConfArmorEffects(ConfArmorEnum armorId) const {
    return RowsWhere<ConfArmorEffect>([&](const ConfArmorEffect& effect) { return effect.ArmorType == EnumValue(armorId); });
}

ConfigManger::Rows<ConfArmorEffect> ConfigManger::GetUnlockConfArmorEffectsByLevel(ConfArmorEnum armorId, int level) const {
    Rows<ConfArmorEffect> effects = GetConfArmorEffects(armorId);
    std::erase_if(effects, [&](const ConfRow<ConfArmorEffect>& effect) { return effect->UnlockLevel > level; });
    return effects;
}

ConfRow<ConfArmorLevel> ConfigManger::GetConfArmorLevel(ConfArmorEnum armorId, int level) const {
    return FirstWhere<ConfArmorLevel>(
        [&](const ConfArmorLevel& row) { return row.Type == EnumValue(armorId) && row.Level == level; });
}

ConfRow<ConfArmorAbility> ConfigManger::GetConfArmorAbilityByAbilityId(int abilityId) const {
    return FirstWhere<ConfArmorAbility>([&](const ConfArmorAbility& row) { return row.AbilityId == abilityId; });
}

int ConfigManger::GetArmorMaxLevel(ConfArmorEnum armorId) const {
    if (armorId == ConfArmorEnum::BALL)
        return GetPitchBallMaxLevel();
    Rows<ConfArmorLevel> levels =
        RowsWhere<ConfArmorLevel>([&](const ConfArmorLevel& row) { return row.Type == EnumValue(armorId); });
    if (auto span = LevelSpan(levels))
        return span->second;
    throw std::runtime_error(fmt::format(ConfigTexts::QueryEmptyTable, ConfTableName<ConfArmorLevel>(),
                                         fmt::format("the largest Level of {}", EnumToString(armorId))));
}

ConfRow<ConfPitchBall> ConfigManger::GetConfPitchBallById(ConfPitchBallEnum id) const {
    return ById<ConfPitchBall>(EnumValue(id));
}

const ConfigManger::Rows<ConfPitchBall>& ConfigManger::GetAllConfPitchBalls() const {
    return WholeTable<ConfPitchBall>();
}

int ConfigManger::GetPitchBallMaxLevel() const {
    if (auto span = LevelSpan(WholeTable<ConfPitchBallLevel>()))
        return span->second;
    throw std::runtime_error(fmt::format(ConfigTexts::QueryEmptyTable, ConfTableName<ConfPitchBallLevel>(), "the largest Level"));
}

ConfRow<ConfPitchBallLevel> ConfigManger::GetConfPitchBallLevel(int level) const {
    return FirstWhere<ConfPitchBallLevel>([&](const ConfPitchBallLevel& row) { return row.Level == level; });
}

int ConfigManger::GetConfPitchBallFinalLevel(std::string_view grade) const {
    Rows<ConfPitchBallLevel> levels =
        RowsWhere<ConfPitchBallLevel>([&](const ConfPitchBallLevel& row) { return row.Grade == grade; });
    auto span = LevelSpan(levels);
    return span ? span->second : 0;
}

int ConfigManger::GetConfPitchBallFirstLevel(std::string_view grade) const {
    Rows<ConfPitchBallLevel> levels =
        RowsWhere<ConfPitchBallLevel>([&](const ConfPitchBallLevel& row) { return row.Grade == grade; });
    auto span = LevelSpan(levels);
    return span ? span->first : 0;
}

int ConfigManger::Bat2PitchType(ConfArmorEnum bat, ConfPitchBallEnum pitchType) const {
    ConfRow<ConfBatBall> row =
        FirstWhereLocked<ConfBatBall>([&](const ConfBatBall& entry) { return IsRowOfPitch(entry, pitchType); });
    return row ? BatColumn(*row, bat).value_or(0) : 0;
}

ConfArmorEnum ConfigManger::SelectBadBat(ConfPitchBallEnum pitchType) {
    for (const ConfRow<ConfBatBall>& row : ShuffleRows<ConfBatBall>()) {
        if (!IsRowOfPitch(*row, pitchType))
            continue;
        for (ConfArmorEnum bat : {ConfArmorEnum::BAT_SPEED, ConfArmorEnum::BAT_HEAVY, ConfArmorEnum::BAT_CONTROL})
            if (BatColumn(*row, bat) == -1)
                return bat;
        return ConfArmorEnum::BAT_SPEED;
    }
    return ConfArmorEnum::BAT_SPEED;
}

ConfPitchBallEnum ConfigManger::SelectBadPitchType(ConfArmorEnum bat) {
    for (const ConfRow<ConfBatBall>& row : ShuffleRows<ConfBatBall>())
        if (BatColumn(*row, bat) == 1)
            return ParseEnumCell<ConfPitchBallEnum>(row->PitchBall);
    static constexpr std::array<ConfPitchBallEnum, 6> AnyPitch{ConfPitchBallEnum::FOUR, ConfPitchBallEnum::CH,
                                                               ConfPitchBallEnum::SL,   ConfPitchBallEnum::CB,
                                                               ConfPitchBallEnum::SNK,  ConfPitchBallEnum::CT};
    return AnyPitch[static_cast<std::size_t>(RandUtil::Range(0, static_cast<int>(AnyPitch.size())))];
}

}  // namespace Pellagon

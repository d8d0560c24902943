// The queries on abilities and their levels, the role's rating templates and base properties, the
// radar axes, training, equipment, pitch types and the bats against pitches of the clutch duel.
#include "foundation/config/ConfigMangerAbilities.h"

#include "foundation/config/CellText.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/EnumCell.h"
#include "foundation/config/records/ConfAbility.h"
#include "foundation/config/records/ConfAbilityLevel.h"
#include "foundation/config/records/ConfArmor.h"
#include "foundation/config/records/ConfArmorAbility.h"
#include "foundation/config/records/ConfArmorEffect.h"
#include "foundation/config/records/ConfArmorLevel.h"
#include "foundation/config/records/ConfBaseProp.h"
#include "foundation/config/records/ConfBatBall.h"
#include "foundation/config/records/ConfClubPlayerBonus.h"
#include "foundation/config/records/ConfHexagon.h"
#include "foundation/config/records/ConfMyAbility.h"
#include "foundation/config/records/ConfPersonalTrian.h"
#include "foundation/config/records/ConfPitchBall.h"
#include "foundation/config/records/ConfPitchBallLevel.h"
#include "foundation/config/records/ConfSkillTrain.h"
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

// A row without a position list belongs to no position, so the null test comes before the lookup.
// The lookup is by the enum member's name, not by its number.
bool HasPosition(const ConfAbility& ability, Sim::Position pos) {
    return ability.Positons && ability.Positons->Contains(EnumToString(pos));
}

// One batter position is enough. An ability that lists P as well counts for both pitchers and
// batters.
bool IsBatterAbility(const ConfAbility& ability) {
    return std::any_of(std::begin(BatterPositions), std::end(BatterPositions),
                       [&](Sim::Position pos) { return HasPosition(ability, pos); });
}

// The position of a position code, letter case ignored.
Sim::Position PositionOfCode(std::string_view code) {
    // The first entry that matches decides the position.
    for (const ConfigTexts::PositionCode& entry : ConfigTexts::PositionCodes)
        if (CellText::EqualsIgnoreCase(entry.code, code))
            return entry.position;
    // A code outside the list throws instead of giving a default, so a mistyped cell shows up at
    // the first query that reads it.
    throw std::invalid_argument(fmt::format(ConfigTexts::QueryUnknownPositionCode, code));
}

// How a bat kind fares against the row's pitch type; nullopt for a kind that is not a bat.
std::optional<int> BatColumn(const ConfBatBall& row, ConfArmorEnum bat) {
    // The column values are read by the two Select queries below: -1 marks a bad bat for the
    // pitch, 1 a good one.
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

// Throws when the row's PitchBall cell is neither a member name nor a number, so a scan can fail
// on a row that comes before the one it wants.
bool IsRowOfPitch(const ConfBatBall& row, ConfPitchBallEnum pitchType) {
    return ParseEnumCell<ConfPitchBallEnum>(row.PitchBall) == pitchType;
}

// The lowest and highest Level of the rows; nullopt for no row.
template <class Row>
std::optional<std::pair<int, int>> LevelSpan(const std::vector<Row>& rows) {
    // minmax_element returns end iterators for an empty range, and these must not be dereferenced
    // below.
    if (rows.empty())
        return std::nullopt;
    // The rows may be in any order: Levels 3, 1, 5 give the pair 1 and 5.
    auto [lowest, highest] = std::minmax_element(rows.begin(), rows.end(),
                                                 [](const Row& a, const Row& b) { return a->Level < b->Level; });
    return std::pair{(*lowest)->Level, (*highest)->Level};
}

}  // namespace

// The cast holds only because ConfigManger inherits this class and the object is a ConfigManger;
// on a ConfigMangerAbilities standing alone it would be undefined behaviour. It needs the full
// definition of ConfigManger, hence the include above.
const ConfigManger& ConfigMangerAbilities::Config() const {
    return static_cast<const ConfigManger&>(*this);
}

// The non-const form is for the queries that shuffle, since ShuffleRows changes the table's row
// order.
ConfigManger& ConfigMangerAbilities::Config() {
    return static_cast<ConfigManger&>(*this);
}

// Filters the abilities by the positions they list. The two row lists can overlap, so joining them
// could repeat an ability.
ConfRows<ConfAbility> ConfigMangerAbilities::GetAllConfAbility(PlayerDuty duty) const {
    switch (duty) {
    case PlayerDuty::PITCHER:
        return Config().RowsWhere<ConfAbility>(
            [](const ConfAbility& ability) { return HasPosition(ability, Sim::Position::P); });
    case PlayerDuty::BATTER:
        return Config().RowsWhere<ConfAbility>(IsBatterAbility);
    case PlayerDuty::TWO_WAY:
        // There is no combined list for a two-way player: the caller has to ask for the pitcher
        // and the batter abilities separately.
        throw std::logic_error(std::string(ConfigTexts::QueryTwoWayAbilities));
    default:
        throw std::invalid_argument(fmt::format(ConfigTexts::QueryUnknownDuty, EnumToString(duty)));
    }
}

ConfRow<ConfAbility> ConfigMangerAbilities::GetConfAbilityById(int id) const {
    return Config().ById<ConfAbility>(id);
}

ConfRow<ConfAbilityLevel> ConfigMangerAbilities::GetConfAbilityLevelByLevel(int lv) const {
    return Config().FirstWhere<ConfAbilityLevel>([&](const ConfAbilityLevel& level) { return level.Level == lv; });
}

const ConfRows<ConfAbilityLevel>& ConfigMangerAbilities::GetAllConfAbilityLevel() const {
    return Config().WholeTable<ConfAbilityLevel>();
}

// Finds the rating template for a position number and a league level, or nullptr when no row fits
// both.
ConfRow<ConfMyAbility> ConfigMangerAbilities::GetConfMyAbility(int pos, int leagueLevel) const {
    const auto asked = static_cast<Sim::Position>(pos);
    // A plain pitcher is looked up under the starting pitcher's position; other positions are
    // taken as they are.
    const Sim::Position wanted = asked == Sim::Position::P ? Sim::Position::SP : asked;
    return Config().FirstWhere<ConfMyAbility>([&](const ConfMyAbility& row) {
        // The league level is compared first, so position codes are parsed only for rows of that
        // level. An unknown code in such a row throws if the scan reaches it.
        return row.LeagueLevel == leagueLevel && PositionOfCode(row.Pos) == wanted;
    });
}

// Looks for the exact rebirth count first. With rows for 0, 1 and 2 in that order, a count of 5
// gets the row of 2.
ConfRow<ConfBaseProp> ConfigMangerAbilities::GetConfBasePropByReborn(int rebornCount) const {
    if (ConfRow<ConfBaseProp> row = Config().FirstWhere<ConfBaseProp>([&](const ConfBaseProp& prop) { return prop.Reborn == rebornCount; }))
        return row;
    const ConfRows<ConfBaseProp>& rows = Config().WholeTable<ConfBaseProp>();
    // The fallback is the last row in table order, not the one with the highest Reborn, so the
    // order of the rows matters here.
    return rows.empty() ? nullptr : rows.back();
}

// Gives the axis Ids as enum values, in the same order as GetAllConfHexagon. The cast does not
// check that an Id has an enum member.
std::vector<ConfHexagonEnum> ConfigMangerAbilities::GetAllHexagonTypes(PlayerDuty duty) const {
    std::vector<ConfHexagonEnum> axes;
    for (const ConfRow<ConfHexagon>& axis : GetAllConfHexagon(duty))
        axes.push_back(static_cast<ConfHexagonEnum>(axis->Id));
    return axes;
}

ConfRows<ConfHexagon> ConfigMangerAbilities::GetAllConfHexagon(PlayerDuty duty) const {
    // Duty is a number in this table, so a duty without rows gives an empty list and does not
    // throw as GetAllConfAbility may.
    return Config().RowsWhere<ConfHexagon>([&](const ConfHexagon& axis) { return axis.Duty == EnumValue(duty); });
}

ConfRow<ConfSkillTrain> ConfigMangerAbilities::GetConfSkillTrainById(int id) const {
    return Config().ById<ConfSkillTrain>(id);
}

const ConfRows<ConfSkillTrain>& ConfigMangerAbilities::GetAllConfSkillTrain() const {
    return Config().WholeTable<ConfSkillTrain>();
}

ConfRow<ConfPersonalTrian> ConfigMangerAbilities::GetConfPersonalTrainById(int id) const {
    return Config().ById<ConfPersonalTrian>(id);
}

const ConfRows<ConfPersonalTrian>& ConfigMangerAbilities::GetAllConfPersonalTrain() const {
    return Config().WholeTable<ConfPersonalTrian>();
}

ConfRows<ConfClubPlayerBonus> ConfigMangerAbilities::GetAllConfClubPlayerBonus(PlayerDuty duty) const {
    return Config().RowsWhere<ConfClubPlayerBonus>([&](const ConfClubPlayerBonus& bonus) { return bonus.Duty == EnumValue(duty); });
}

ConfRow<ConfClubPlayerBonus> ConfigMangerAbilities::GetConfClubPlayerBonusById(int id) const {
    return Config().ById<ConfClubPlayerBonus>(id);
}

ConfRow<ConfArmor> ConfigMangerAbilities::GetConfBatById(ConfArmorEnum id) const {
    return Config().ById<ConfArmor>(EnumValue(id));
}

ConfRows<ConfArmorEffect> ConfigMangerAbilities::GetConfArmorEffects(ConfArmorEnum armorId) const {
    return Config().RowsWhere<ConfArmorEffect>([&](const ConfArmorEffect& effect) { return effect.ArmorType == EnumValue(armorId); });
}

// An effect unlocked exactly at the given level is included: with UnlockLevels 1, 3 and 5, level 3
// keeps the first two.
ConfRows<ConfArmorEffect> ConfigMangerAbilities::GetUnlockConfArmorEffectsByLevel(ConfArmorEnum armorId, int level) const {
    ConfRows<ConfArmorEffect> effects = GetConfArmorEffects(armorId);
    // Erasing works on the list GetConfArmorEffects has just built, so the table's own rows stay
    // as they are.
    std::erase_if(effects, [&](const ConfRow<ConfArmorEffect>& effect) { return effect->UnlockLevel > level; });
    return effects;
}

ConfRow<ConfArmorLevel> ConfigMangerAbilities::GetConfArmorLevel(ConfArmorEnum armorId, int level) const {
    return Config().FirstWhere<ConfArmorLevel>(
        [&](const ConfArmorLevel& row) { return row.Type == EnumValue(armorId) && row.Level == level; });
}

ConfRow<ConfArmorAbility> ConfigMangerAbilities::GetConfArmorAbilityByAbilityId(int abilityId) const {
    return Config().FirstWhere<ConfArmorAbility>([&](const ConfArmorAbility& row) { return row.AbilityId == abilityId; });
}

// The highest level is read from the data, so adding level rows raises it without a code change.
int ConfigMangerAbilities::GetArmorMaxLevel(ConfArmorEnum armorId) const {
    // The ball's levels are in ConfPitchBallLevel, not in ConfArmorLevel, so it has to branch off
    // before the scan.
    if (armorId == ConfArmorEnum::BALL)
        return GetPitchBallMaxLevel();
    ConfRows<ConfArmorLevel> levels =
        Config().RowsWhere<ConfArmorLevel>([&](const ConfArmorLevel& row) { return row.Type == EnumValue(armorId); });
    if (auto span = LevelSpan(levels))
        return span->second;
    // Also reached when the table has rows but none of this armor type. A returned 0 could pass
    // for a real maximum, so it throws.
    throw std::runtime_error(fmt::format(ConfigTexts::QueryEmptyTable, ConfTableName<ConfArmorLevel>(),
                                         fmt::format("the largest Level of {}", EnumToString(armorId))));
}

ConfRow<ConfPitchBall> ConfigMangerAbilities::GetConfPitchBallById(ConfPitchBallEnum id) const {
    return Config().ById<ConfPitchBall>(EnumValue(id));
}

const ConfRows<ConfPitchBall>& ConfigMangerAbilities::GetAllConfPitchBalls() const {
    return Config().WholeTable<ConfPitchBall>();
}

// Takes the maximum over all grades; GetConfPitchBallFinalLevel does it for one grade.
int ConfigMangerAbilities::GetPitchBallMaxLevel() const {
    if (auto span = LevelSpan(Config().WholeTable<ConfPitchBallLevel>()))
        return span->second;
    throw std::runtime_error(fmt::format(ConfigTexts::QueryEmptyTable, ConfTableName<ConfPitchBallLevel>(), "the largest Level"));
}

ConfRow<ConfPitchBallLevel> ConfigMangerAbilities::GetConfPitchBallLevel(int level) const {
    return Config().FirstWhere<ConfPitchBallLevel>([&](const ConfPitchBallLevel& row) { return row.Level == level; });
}

// The highest Level within one grade. The grade must match the cell exactly, letter case included.
int ConfigMangerAbilities::GetConfPitchBallFinalLevel(std::string_view grade) const {
    ConfRows<ConfPitchBallLevel> levels =
        Config().RowsWhere<ConfPitchBallLevel>([&](const ConfPitchBallLevel& row) { return row.Grade == grade; });
    auto span = LevelSpan(levels);
    // An unknown grade gives 0 here and in GetConfPitchBallFirstLevel, unlike
    // GetPitchBallMaxLevel, which throws when it finds no rows.
    return span ? span->second : 0;
}

int ConfigMangerAbilities::GetConfPitchBallFirstLevel(std::string_view grade) const {
    ConfRows<ConfPitchBallLevel> levels =
        Config().RowsWhere<ConfPitchBallLevel>([&](const ConfPitchBallLevel& row) { return row.Grade == grade; });
    auto span = LevelSpan(levels);
    return span ? span->first : 0;
}

// Returns the cell where the pitch's row and the bat's column meet. A result of 0 can be the
// cell's own value, a pitch without a row, or a kind that is not a bat.
int ConfigMangerAbilities::Bat2PitchType(ConfArmorEnum bat, ConfPitchBallEnum pitchType) const {
    // SelectBadBat and SelectBadPitchType reorder this table, perhaps on the other thread, so the
    // scan must hold the lock. The row is a shared pointer and can be read after the lock is
    // released.
    ConfRow<ConfBatBall> row =
        Config().FirstWhereLocked<ConfBatBall>([&](const ConfBatBall& entry) { return IsRowOfPitch(entry, pitchType); });
    return row ? BatColumn(*row, bat).value_or(0) : 0;
}

// Picks a bat that does badly against the pitch. If several rows name the same pitch, the shuffle
// decides which of them is used.
ConfArmorEnum ConfigMangerAbilities::SelectBadBat(ConfPitchBallEnum pitchType) {
    // ShuffleRows returns a copy of the new order, so the loop runs without the lock and a later
    // shuffle cannot disturb it.
    for (const ConfRow<ConfBatBall>& row : Config().ShuffleRows<ConfBatBall>()) {
        if (!IsRowOfPitch(*row, pitchType))
            continue;
        // The bats are tried in this fixed order: cells of 0, -1 and -1 give BAT_HEAVY, although
        // BAT_CONTROL is as bad.
        for (ConfArmorEnum bat : {ConfArmorEnum::BAT_SPEED, ConfArmorEnum::BAT_HEAVY, ConfArmorEnum::BAT_CONTROL})
            if (BatColumn(*row, bat) == -1)
                return bat;
        // The first row of the pitch settles the answer: when it holds no -1, later rows are not
        // tried.
        return ConfArmorEnum::BAT_SPEED;
    }
    return ConfArmorEnum::BAT_SPEED;
}

// Picks a pitch the given bat does well against, which is a bad choice for the pitcher. The
// shuffle makes the first match a random one among the rows with 1 in the bat's column.
ConfPitchBallEnum ConfigMangerAbilities::SelectBadPitchType(ConfArmorEnum bat) {
    for (const ConfRow<ConfBatBall>& row : Config().ShuffleRows<ConfBatBall>())
        if (BatColumn(*row, bat) == 1)
            return ParseEnumCell<ConfPitchBallEnum>(row->PitchBall);
    // Reached when no row holds 1 for the bat. A kind that is not a bat also ends here, as its
    // nullopt never equals 1.
    static constexpr std::array<ConfPitchBallEnum, 6> AnyPitch{ConfPitchBallEnum::FOUR, ConfPitchBallEnum::CH,
                                                               ConfPitchBallEnum::SL,   ConfPitchBallEnum::CB,
                                                               ConfPitchBallEnum::SNK,  ConfPitchBallEnum::CT};
    return AnyPitch[static_cast<std::size_t>(RandUtil::Range(0, static_cast<int>(AnyPitch.size())))];
}

}  // namespace Pellagon

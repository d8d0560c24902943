/*
 * Judges the contents of configuration tables after a DataValidator has read them, and appends
 * each finding to that validator's fault list instead of stopping. CheckGameData is the entry
 * point and runs the checks one after another. A table is read and cached on the first Rows call
 * for its type, so the checks do not depend on each other's order; the order only shapes the
 * report. Helpers in GameDataDetail either add faults themselves or return a problem text, to
 * which the calling check adds table, row and column. The validator is the one object that all
 * checks change.
 */
#pragma once

// Checks of the competition, calendar, career, ability, equipment, economy, message, honour and
// achievement tables: complete fixed-id tables, rising level tables, an age row for every career
// age, energy costs of the played stages, matchup templates within their slots, one match day a
// day, reward texts that parse, encoded prices that decode, and localised keys that exist.

#include "foundation/config/ConfConst.h"
#include "foundation/config/DecodeUtil.h"
#include "foundation/config/GameConst.h"
#include "foundation/config/NamedEnum.h"
#include "foundation/config/enums/ConfAbilityEnum.h"
#include "foundation/config/enums/ConfAchvTriggerEnum.h"
#include "foundation/config/enums/ConfArmorEnum.h"
#include "foundation/config/enums/ConfClubPlayerBonusEnum.h"
#include "foundation/config/enums/ConfEventTypeEnum.h"
#include "foundation/config/enums/ConfGoodsEnum.h"
#include "foundation/config/enums/ConfHexagonEnum.h"
#include "foundation/config/enums/ConfHonorEnum.h"
#include "foundation/config/enums/ConfMainMsgTypeEnum.h"
#include "foundation/config/enums/ConfMainTextMsgEnum.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfMatchTypeEnum.h"
#include "foundation/config/enums/ConfMiscRewardEnum.h"
#include "foundation/config/enums/ConfPersonalGoalTypeEnum.h"
#include "foundation/config/enums/ConfPitchBallEnum.h"
#include "foundation/config/enums/ConfResTypeEnum.h"
#include "foundation/config/enums/ConfResourceEnum.h"
#include "foundation/config/enums/ConfRoleStatEnum.h"
#include "foundation/config/records/Conf7Days.h"
#include "foundation/config/records/ConfAbility.h"
#include "foundation/config/records/ConfAbilityLevel.h"
#include "foundation/config/records/ConfAchv.h"
#include "foundation/config/records/ConfAchvGroup.h"
#include "foundation/config/records/ConfAchvPointReward.h"
#include "foundation/config/records/ConfAchvTrigger.h"
#include "foundation/config/records/ConfAge.h"
#include "foundation/config/records/ConfArmor.h"
#include "foundation/config/records/ConfArmorAbility.h"
#include "foundation/config/records/ConfArmorEffect.h"
#include "foundation/config/records/ConfArmorLevel.h"
#include "foundation/config/records/ConfBaseProp.h"
#include "foundation/config/records/ConfBatBall.h"
#include "foundation/config/records/ConfBattleWLFactor.h"
#include "foundation/config/records/ConfBoxReward.h"
#include "foundation/config/records/ConfClubPlayerBonus.h"
#include "foundation/config/records/ConfClubTarget.h"
#include "foundation/config/records/ConfContract.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfEvent.h"
#include "foundation/config/records/ConfEventType.h"
#include "foundation/config/records/ConfExchange.h"
#include "foundation/config/records/ConfGoods.h"
#include "foundation/config/records/ConfHexagon.h"
#include "foundation/config/records/ConfHonor.h"
#include "foundation/config/records/ConfMainMsg.h"
#include "foundation/config/records/ConfMainMsgType.h"
#include "foundation/config/records/ConfMainTextMsg.h"
#include "foundation/config/records/ConfMatch.h"
#include "foundation/config/records/ConfMatchCD.h"
#include "foundation/config/records/ConfMatchType.h"
#include "foundation/config/records/ConfMiscReward.h"
#include "foundation/config/records/ConfPersonalGoal.h"
#include "foundation/config/records/ConfPersonalGoalType.h"
#include "foundation/config/records/ConfPersonalTrian.h"
#include "foundation/config/records/ConfPitchBall.h"
#include "foundation/config/records/ConfPitchBallLevel.h"
#include "foundation/config/records/ConfPlayStep.h"
#include "foundation/config/records/ConfPrestige.h"
#include "foundation/config/records/ConfRandomEvent.h"
#include "foundation/config/records/ConfRandomEventChoose.h"
#include "foundation/config/records/ConfResType.h"
#include "foundation/config/records/ConfResource.h"
#include "foundation/config/records/ConfRoleStat.h"
#include "foundation/config/records/ConfSchedule.h"
#include "foundation/config/records/ConfScheduleStage.h"
#include "foundation/config/records/ConfShop.h"
#include "foundation/config/records/ConfShopBox.h"
#include "foundation/config/records/ConfShopDaily.h"
#include "foundation/config/records/ConfSkillTrain.h"
#include "foundation/config/records/ConfTimeline.h"
#include "foundation/data/DataValidator.h"
#include "foundation/data/LocalisationTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Pellagon::DataTests {

// The authoring conventions the tables follow.
inline constexpr char MatchupSeparator = ':';
// Cells are compared with these texts exactly, case included. ALWAYS is accepted for messages but
// not for achievements; NE is the reverse.
inline constexpr std::array<std::string_view, 6> MessageCompareTypes{"GE", "GT", "LE", "LT", "EQ", "ALWAYS"};
inline constexpr std::array<std::string_view, 6> AchvCompareTypes{"GE", "GT", "LE", "LT", "EQ", "NE"};
// The order matters: CheckLevelTables searches forward from the last grade it found, so the grades
// must stand in the order the level table runs through them.
inline constexpr std::array<std::string_view, 4> PitchGrades{"C", "B", "A", "S"};
// A game may cost at most a quarter of the role's full energy.
inline constexpr int MaxEnergyCost = ConfConst::INIT_MAX_HP / 4;
// Matchup slots: clubs 1 to 15 of a division, out-of-region slots 101 to 115, WBC group places 1 to 5.
inline constexpr int DivisionSlots = 15;
// The base itself is no slot, since the tests use > and not >=. It must stay at or above
// DivisionSlots, or an ordinary club number would be taken for an out-of-region slot.
inline constexpr int OutOfRegionBase = 100;
inline constexpr int WbcGroupSlots = 5;
// Event types that no timeline processor handles: a timeline row naming one stops the round.
inline constexpr std::array<int, 9> CodeOnlyEventTypes{1001, 2003, 2009, 4004, 6001, 6002, 6003, 6004, 6005};
// Message kinds the code never creates, so they need no template.
inline constexpr std::array<int, 4> UntemplatedMessageKinds{1000, 1001, 1004, 1015};

namespace GameDataDetail {

// The table name is also the stem of the CSV file, so a fault made with it points to the file to
// edit.
template <class T>
std::string TableOf() {
    return std::string(ConfTableName<T>());
}

// The parts are views into the text, so the text must outlive them. Empty parts are kept: "1::2"
// gives "1", "" and "2", and an empty text gives one empty part. Callers rely on this to notice
// missing fields.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        // After a trailing separator, start equals the text's size, which find and substr both
        // accept. "a|" therefore ends with an empty part instead of losing it.
        start = end + 1;
    }
}

// Accepts a text only if all of it is one int. A minus sign is allowed; a plus sign, a leading
// space or a value outside the range of int is not.
inline std::optional<int> ToInt(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit and still reports success, so
    // "12x" would pass as 12 without the comparison of end with the text's end.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// Repeated ids collapse here without notice, because reading the table has already reported them.
// A table whose file is missing gives an empty set.
template <class T>
std::set<int> IdsOf(DataValidator& data) {
    std::set<int> ids;
    for (const auto& row : data.Rows<T>())
        ids.insert(row.record.Id);
    return ids;
}

// The table holds exactly the given ids.
template <class T>
void CheckExactIds(DataValidator& data, const std::set<int>& expected) {
    // The sets are compared in both directions. With 1, 2 and 3 expected and 1, 2 and 4 in the
    // table, 3 is reported as missing and 4 as not fixed. The row stays empty because the fault
    // concerns the table as a whole.
    std::set<int> ids = IdsOf<T>(data);
    for (int id : expected)
        if (!ids.contains(id))
            data.AddFault(FaultKind::IncompleteTable, TableOf<T>(), "", "Id", fmt::format("id {} is missing", id));
    for (int id : ids)
        if (!expected.contains(id))
            data.AddFault(FaultKind::IncompleteTable, TableOf<T>(), "", "Id", fmt::format("id {} is not a fixed id", id));
}

// Members with a value of 0 or below are left out, so they need no row. A row that carries such an
// id is then reported by CheckExactIds as not fixed.
template <NamedEnum E>
std::set<int> EnumIds() {
    std::set<int> ids;
    for (const auto& entry : EnumEntries<E>())
        if (EnumValue(entry.value) > 0)
            ids.insert(EnumValue(entry.value));
    return ids;
}

// Ties a table to its enum: a new member above 0 needs a row, and a new row needs a member.
template <class T, NamedEnum E>
void CheckEnumIds(DataValidator& data) {
    CheckExactIds<T>(data, EnumIds<E>());
}

// Looks in one direction only: ids beyond the wanted ones are allowed, unlike in CheckExactIds. N
// is deduced from the array, so callers name just the record type.
template <class T, std::size_t N>
void CheckHasIds(DataValidator& data, const std::array<int, N>& wanted) {
    std::set<int> ids = IdsOf<T>(data);
    for (int id : wanted)
        if (!ids.contains(id))
            data.AddFault(FaultKind::IncompleteTable, TableOf<T>(), "", "Id", fmt::format("id {} is missing", id));
}

// Values of a column in table order must rise strictly (or at least not fall).
template <class T, class V>
void CheckRising(DataValidator& data, const std::vector<const DataRow<T>*>& rows, std::string_view column,
                 V T::*member, bool strictly = true) {
    // Starting at the second row lets an empty table or one with a single row pass.
    for (std::size_t n = 1; n < rows.size(); ++n) {
        // Each value is compared with its direct neighbour, not with the highest so far. For 1, 5,
        // 3, 4 only the row with 3 is reported, since 4 rises again after 3.
        V before = rows[n - 1]->record.*member, now = rows[n]->record.*member;
        if (now < before || (strictly && now == before))
            data.AddFault(FaultKind::NotRising, TableOf<T>(), rows[n]->Name(), std::string(column),
                          fmt::format("{} after {}", now, before));
    }
}

// The pointers lead into the validator's cached rows, so they stay valid as long as the validator
// lives, even when the returned vector is a temporary. They keep file order, and they let
// CheckRising take a subset of a table, such as the levels of one armor type, without copying
// records.
template <class T>
std::vector<const DataRow<T>*> AllRows(DataValidator& data) {
    std::vector<const DataRow<T>*> rows;
    for (const auto& row : data.Rows<T>())
        rows.push_back(&row);
    return rows;
}

// The ids a reward entry may name, by reward type.
struct ItemIds {
    // CheckRewards fills these by position, so a change of their order here must be made there
    // too.
    std::set<int> resources, abilities, goods;
};

// Returns the first problem found, or nothing when the whole text is sound. Entries are joined by
// '|' and each has three numbers, type:id:count.
inline std::optional<std::string> RewardProblem(std::string_view text, const ItemIds& items) {
    // This comes before the split, because an empty text would split into one empty entry and be
    // reported as malformed instead of empty.
    if (text.empty())
        return "the reward is empty";
    // A '|' at the end adds an empty entry, which the format test below refuses.
    for (std::string_view entry : Split(text, '|')) {
        std::vector<std::string_view> parts = Split(entry, ':');
        std::vector<std::optional<int>> numbers;
        for (std::string_view part : parts)
            numbers.push_back(ToInt(part));
        // A part that is no number is stored as nullopt. The dereferences and indexes on the next
        // line need exactly three parts with a value in each, so this test must stay ahead of
        // them.
        if (parts.size() != 3 || std::find(numbers.begin(), numbers.end(), std::nullopt) != numbers.end())
            return fmt::format("entry '{}' is not type:id:count", entry);
        int type = *numbers[0], id = *numbers[1], count = *numbers[2];
        // Picks the table that must hold the id. Null stands for two cases, the experience buff
        // and a type that cannot be granted, which the next test separates.
        const std::set<int>* known = type == EnumValue(ConfResTypeEnum::RESOUCE)  ? &items.resources
                                     : type == EnumValue(ConfResTypeEnum::ABILITY) ? &items.abilities
                                     : type == EnumValue(ConfResTypeEnum::GOODS)   ? &items.goods
                                                                                   : nullptr;
        if (!known && type != EnumValue(ConfResTypeEnum::EXP_BUFF))
            return fmt::format("entry '{}': type {} cannot be granted", entry, type);
        // Only the three types with an id set are looked up. The experience buff has no set to
        // search, so its id is merely required to be above 0 below.
        if (known && !known->contains(id))
            return fmt::format("entry '{}': no item {} of type {}", entry, id, type);
        // A count of 0 or less is refused for every type. The id is tested only where no set has
        // vouched for it.
        if (count <= 0 || (!known && id <= 0))
            return fmt::format("entry '{}': id and count must be above 0", entry);
    }
    return std::nullopt;
}

}  // namespace GameDataDetail

// Every table of fixed ids holds exactly its ids; the tables addressed by id lists hold those ids.
inline void CheckFixedIdTables(DataValidator& data) {
    using namespace GameDataDetail;
    // From here down to the role statistics, each table must match its enum in both directions.
    CheckEnumIds<ConfEventType, ConfEventTypeEnum>(data);
    CheckEnumIds<ConfHonor, ConfHonorEnum>(data);
    CheckEnumIds<ConfAchvTrigger, ConfAchvTriggerEnum>(data);
    CheckEnumIds<ConfMainMsgType, ConfMainMsgTypeEnum>(data);
    CheckEnumIds<ConfAbility, ConfAbilityEnum>(data);
    // Both ability tables are held to the same enum, so a new ability needs a row in each.
    CheckEnumIds<ConfArmorAbility, ConfAbilityEnum>(data);
    CheckEnumIds<ConfHexagon, ConfHexagonEnum>(data);
    CheckEnumIds<ConfClubPlayerBonus, ConfClubPlayerBonusEnum>(data);
    CheckEnumIds<ConfPitchBall, ConfPitchBallEnum>(data);
    CheckEnumIds<ConfArmor, ConfArmorEnum>(data);
    CheckEnumIds<ConfResource, ConfResourceEnum>(data);
    CheckEnumIds<ConfResType, ConfResTypeEnum>(data);
    CheckEnumIds<ConfGoods, ConfGoodsEnum>(data);
    CheckEnumIds<ConfMiscReward, ConfMiscRewardEnum>(data);
    CheckEnumIds<ConfMainTextMsg, ConfMainTextMsgEnum>(data);
    CheckEnumIds<ConfMatch, ConfMatchEnum>(data);
    CheckEnumIds<ConfMatchType, ConfMatchTypeEnum>(data);
    CheckEnumIds<ConfPersonalGoalType, ConfPersonalGoalTypeEnum>(data);
    CheckEnumIds<ConfRoleStat, ConfRoleStatEnum>(data);
    // The seven days have no enum here, so their ids are written out.
    CheckExactIds<Conf7Days>(data, {1, 2, 3, 4, 5, 6, 7});
    // The tables from here on may hold more rows than the ids asked for. These ids are constants
    // in the code, so a missing row would leave a constant that points at nothing.
    CheckHasIds<ConfShop>(data, GameConst::DIAMOND_ITEM_IDS);
    CheckHasIds<ConfExchange>(data, GameConst::SPONSOR_EXCHANGE_IDS);
    CheckHasIds<ConfExchange>(data, GameConst::LUCKYBALL_EXCHANGE_IDS);
    // A single id is wrapped in an array because CheckHasIds deduces its length from one.
    CheckHasIds<ConfShopBox>(data, std::array<int, 1>{GameConst::BOX_ID});
    CheckHasIds<ConfContract>(data, std::array<int, 1>{ConfConst::FIRST_CONTRACT_ID});
    CheckHasIds<ConfPersonalGoal>(data, std::array<int, 2>{ConfConst::FIRST_CONTRACT_GOAL_ID_BATTER,
                                                          ConfConst::FIRST_CONTRACT_GOAL_ID_PITCHER});
    // This table refers to pitches by enum name and not by number, so the names are collected as
    // text and compared exactly.
    std::set<std::string> batBallPitches;
    for (const auto& row : data.Rows<ConfBatBall>())
        batBallPitches.insert(row.record.PitchBall);
    // Every member of the enum needs a row here, also one with a value of 0 or below, which
    // EnumIds would leave out.
    for (const auto& entry : EnumEntries<ConfPitchBallEnum>())
        if (!batBallPitches.contains(std::string(entry.name)))
            data.AddFault(FaultKind::IncompleteTable, "ConfBatBall", "", "PitchBall",
                          fmt::format("no row for the pitch type {}", entry.name));
    // Counts the rows of one special goal type during the same pass that checks each row's type
    // name.
    int keyGoals = 0;
    for (const auto& row : data.Rows<ConfPersonalGoal>()) {
        if (!EnumTryParse<ConfPersonalGoalTypeEnum>(row.record.GoalType))
            data.AddFault(FaultKind::BadName, "ConfPersonalGoal", row.Name(), "GoalType",
                          fmt::format("'{}' names no goal type", row.record.GoalType));
        // The comparison counts as 1 when it holds and as 0 otherwise.
        keyGoals += row.record.GoalType == "G_FINISH_ALL";
    }
    // None and several are both faults, and the message gives the number found.
    if (keyGoals != 1)
        data.AddFault(FaultKind::IncompleteTable, "ConfPersonalGoal", "", "GoalType",
                      fmt::format("{} rows are the key goal G_FINISH_ALL; exactly one must be", keyGoals));
}

// Level and step tables rise strictly in table order.
inline void CheckLevelTables(DataValidator& data) {
    using namespace GameDataDetail;
    // The same row list serves two columns and the count below.
    auto abilityLevels = AllRows<ConfAbilityLevel>(data);
    CheckRising(data, abilityLevels, "Level", &ConfAbilityLevel::Level);
    CheckRising(data, abilityLevels, "TotalExp", &ConfAbilityLevel::TotalExp);
    // Rising levels alone would let a table that ends too early pass, so the number of rows is
    // compared as well.
    if (abilityLevels.size() != static_cast<std::size_t>(ConfConst::MAX_ABILITY_LEVEL))
        data.AddFault(FaultKind::IncompleteTable, "ConfAbilityLevel", "", "Level",
                      fmt::format("{} levels, the abilities have {}", abilityLevels.size(), ConfConst::MAX_ABILITY_LEVEL));
    auto pitchLevels = AllRows<ConfPitchBallLevel>(data);
    CheckRising(data, pitchLevels, "Level", &ConfPitchBallLevel::Level);
    // Position in PitchGrades of the last grade accepted. It never moves backwards.
    std::size_t gradeIndex = 0;
    for (const auto* row : pitchLevels) {
        // The search starts at the current grade, so a grade may repeat or be skipped: C, B, B, S
        // passes. In C, A, B the B is not found from A onwards and is reported; the position stays
        // at A, so a following A or S passes again.
        auto grade = std::find(PitchGrades.begin() + gradeIndex, PitchGrades.end(), row->record.Grade);
        if (grade == PitchGrades.end())
            data.AddFault(FaultKind::NotRising, "ConfPitchBallLevel", row->Name(), "Grade",
                          fmt::format("grade '{}' is unknown or comes before an earlier grade", row->record.Grade));
        else
            gradeIndex = grade - PitchGrades.begin();
    }
    // Levels are compared within one armor type, because a comparison across types would report
    // the place where the next type starts again at a low level. Each group keeps file order, so
    // the rows of different types may be mixed.
    std::map<int, std::vector<const DataRow<ConfArmorLevel>*>> armorLevels;
    for (const auto* row : AllRows<ConfArmorLevel>(data))
        armorLevels[row->record.Type].push_back(row);
    for (const auto& [type, rows] : armorLevels) {
        CheckRising(data, rows, "Level", &ConfArmorLevel::Level);
        // The bonus may stay the same from one level to the next but must not fall: 3, 3, 4 passes
        // and 3, 2 does not.
        CheckRising(data, rows, "AbilityAddon", &ConfArmorLevel::AbilityAddon, false);
    }
    CheckRising(data, AllRows<ConfPrestige>(data), "FansReq", &ConfPrestige::FansReq);
    CheckRising(data, AllRows<ConfAchvPointReward>(data), "NeedPoint", &ConfAchvPointReward::NeedPoint);
}

// Every age from the first to the retirement age has its cool-down and its age row.
inline void CheckAges(DataValidator& data) {
    // Sets drop repeated ages and keep the rest sorted, which the retirement age below relies on.
    std::set<int> cooldownAges, ages;
    for (const auto& row : data.Rows<ConfMatchCD>())
        cooldownAges.insert(row.record.Age);
    for (const auto& row : data.Rows<ConfAge>())
        ages.insert(row.record.Age);
    // The highest age in ConfAge counts as the retirement age. An empty table has no last element
    // to read, so the start age stands in; the loop then runs once and still reports the missing
    // row.
    int retireAge = ages.empty() ? ConfConst::USER_BEGIN_AGE : *ages.rbegin();
    // Both ends are included. Each age is looked up in the two tables separately, so one age can
    // give two faults. Cool-downs above the retirement age are not looked at.
    for (int age = ConfConst::USER_BEGIN_AGE; age <= retireAge; ++age) {
        if (!cooldownAges.contains(age))
            data.AddFault(FaultKind::MissingAgeRow, "ConfMatchCD", "", "Age", fmt::format("no cool-down for age {}", age));
        if (!ages.contains(age))
            data.AddFault(FaultKind::MissingAgeRow, "ConfAge", "", "Age", fmt::format("no row for age {}", age));
    }
}

// Every competition stage that has match days has an energy cost in range.
inline void CheckEnergyCosts(DataValidator& data) {
    // The key is competition and stage together. If a pair appears in several rows, try_emplace
    // keeps the cost of the first.
    std::map<std::pair<int, int>, int> costs;
    for (const auto& row : data.Rows<ConfScheduleStage>())
        costs.try_emplace({row.record.MatchId, row.record.Stage}, row.record.HpCost);
    // A set, so a stage is judged once however many match days it has.
    std::set<std::pair<int, int>> played;
    for (const auto& row : data.Rows<ConfSchedule>())
        played.insert({row.record.MatchId, row.record.Stage});
    // The search runs from the played stages to the costs, so a cost for a stage without match
    // days is never judged.
    for (const auto& [match, stage] : played) {
        auto cost = costs.find({match, stage});
        // The missing case must be handled first, since the range test reads through the iterator.
        if (cost == costs.end())
            data.AddFault(FaultKind::BadEnergyCost, "ConfScheduleStage", "", "HpCost",
                          fmt::format("competition {} stage {} is played but has no cost", match, stage));
        else if (cost->second < 1 || cost->second > MaxEnergyCost)
            data.AddFault(FaultKind::BadEnergyCost, "ConfScheduleStage", "", "HpCost",
                          fmt::format("competition {} stage {} costs {}, not 1 to {}", match, stage, cost->second,
                                      MaxEnergyCost));
    }
}

namespace GameDataDetail {

// Slot numbers within a template, not club ids. An entry such as "3:101" means away slot 3 and
// home slot 101.
struct Matchup {
    int away, home;
};

// The entries of a schedule's template, or the problem with one of them.
inline std::optional<std::string> ParseMatchups(const ConfSchedule& schedule, std::vector<Matchup>& out) {
    // The range test relies on the enum values of the leagues lying together between CLB and MPB.
    // Only stage 1 of a league uses division slots.
    bool league = schedule.MatchId >= EnumValue(ConfMatchEnum::CLB) && schedule.MatchId <= EnumValue(ConfMatchEnum::MPB) &&
                  schedule.Stage == 1;
    bool wbcGroup = schedule.MatchId == EnumValue(ConfMatchEnum::WBC);
    // A list that could not be read is told apart from an empty one, which passes and yields no
    // matchups.
    if (!schedule.RoundMatchups)
        return "the cell does not read as a list";
    for (const std::string& entry : *schedule.RoundMatchups) {
        std::vector<std::string_view> parts = Split(entry, MatchupSeparator);
        // The count of parts is tested before indexing, so "5" or "1:2:3" gives no number at all
        // and ends in the message below.
        std::optional<int> away = parts.size() == 2 ? ToInt(parts[0]) : std::nullopt;
        std::optional<int> home = parts.size() == 2 ? ToInt(parts[1]) : std::nullopt;
        if (!away || !home)
            return fmt::format("entry '{}' is not two numbers joined by '{}'", entry, MatchupSeparator);
        // Only the home side may be an out-of-region slot: in a league "3:101" is accepted and
        // "101:3" is not. A competition that is neither a league in stage 1 nor the WBC has no
        // slots, so for it even one entry is a problem and only an empty list passes.
        bool inSlots = league ? (*away >= 1 && *away <= DivisionSlots &&
                                 ((*home >= 1 && *home <= DivisionSlots) ||
                                  (*home > OutOfRegionBase && *home <= OutOfRegionBase + DivisionSlots)))
                              : wbcGroup && *away >= 1 && *away <= WbcGroupSlots && *home >= 1 && *home <= WbcGroupSlots;
        // A slot cannot meet itself, so "4:4" is refused with the same message.
        if (!inSlots || *away == *home)
            return fmt::format("entry '{}' lies outside the template's slots", entry);
        // When a later entry fails, the entries before it remain in out. The caller uses the list
        // only when no problem is returned.
        out.push_back({*away, *home});
    }
    return std::nullopt;
}

// Every club of every division of a league plays at most once on the day, counting the
// out-of-region games that the previous division's template hands to the free clubs.
inline std::optional<std::string> DayClash(const std::vector<Matchup>& day, int divisions) {
    // The away slots of the day. Every division plays the same template, so one set is enough for
    // all of them.
    std::set<int> firsts;
    for (const Matchup& m : day)
        firsts.insert(m.away);
    // Slots that are never away on this day, in rising order. A slot that is at home in its own
    // division is among them too, and handing it out again is one way a clash arises.
    std::vector<int> free;
    for (int i = 1; i <= DivisionSlots; ++i)
        if (!firsts.contains(i))
            free.push_back(i);
    // Each club is a pair of division, counted from 0, and slot. Example with two divisions and
    // the entries 1:3 and 2:101: the free slots begin with 3, so the first division hands club 3
    // of the second a game. That club then plays at home in its own division as well, and the
    // result is "club 3 of division 2 plays twice".
    std::set<std::pair<int, int>> seen;
    for (int division = 0; division < divisions; ++division) {
        // Starts over for each division, because each hands out the free slots of a different
        // neighbour.
        std::size_t k = 0;
        for (const Matchup& m : day) {
            std::pair<int, int> home{division, m.home};
            // The number above the base serves only as a marker. Free clubs are assigned in the
            // order of the entries, so 105 listed first still takes the first free club.
            if (m.home > OutOfRegionBase) {
                // Guards the index below. Eight different away clubs that all play out of region
                // need eight free clubs, but only seven of fifteen are left.
                if (k >= free.size())
                    return "more out-of-region slots than free clubs";
                // The remainder makes the last division hand its games to the first. With a single
                // division the guest comes from that same division.
                home = {(division + 1) % divisions, free[k++]};
            }
            // Both sides go into the set, and a failed insertion means the club already has a
            // game. The message counts divisions from 1, hence the added 1.
            for (auto club : {std::pair{division, m.away}, home})
                if (!seen.insert(club).second)
                    return fmt::format("club {} of division {} plays twice", club.second, club.first + 1);
        }
    }
    return std::nullopt;
}

}  // namespace GameDataDetail

// Matchup templates parse within their slots; no competition plays two match days on one day, no
// club plays twice on a day, and a playoff round leaves room for its whole series.
inline void CheckSchedules(DataValidator& data) {
    using namespace GameDataDetail;
    // Number of divisions per competition, counted from the rows. Looking up an unknown
    // competition later adds an entry of 0, which leaves it out of the clash test.
    std::map<int, int> divisions;
    for (const auto& row : data.Rows<ConfDivision>())
        ++divisions[row.record.MatchId];
    // For each competition and stage, the row that holds each day. The inner map is sorted by day,
    // and the playoff test below depends on that order, not on the order of the file.
    std::map<std::pair<int, int>, std::map<int, const DataRow<ConfSchedule>*>> days;
    for (const auto& row : data.Rows<ConfSchedule>()) {
        const ConfSchedule& schedule = row.record;
        std::vector<Matchup> matchups;
        // The clash test runs only for a template that parsed, since a partial list would give
        // misleading results. It is further limited to stage 1 of competitions that have divisions
        // and an id up to that of MPB.
        if (auto problem = ParseMatchups(schedule, matchups)) {
            data.AddFault(FaultKind::BadMatchup, "ConfSchedule", row.Name(), "RoundMatchups", *problem);
        } else if (schedule.Stage == 1 && divisions[schedule.MatchId] > 0 &&
                   schedule.MatchId <= EnumValue(ConfMatchEnum::MPB)) {
            if (auto clash = DayClash(matchups, divisions[schedule.MatchId]))
                data.AddFault(FaultKind::ScheduleClash, "ConfSchedule", row.Name(), "RoundMatchups", *clash);
        }
        // This runs even after a bad template, so the row still claims its day. When the day is
        // taken, emplace leaves the first row in place; the later row is reported and the message
        // names the first.
        auto [other, added] = days[{schedule.MatchId, schedule.Stage}].emplace(schedule.DaySinceStart, &row);
        if (!added)
            data.AddFault(FaultKind::ScheduleClash, "ConfSchedule", row.Name(), "DaySinceStart",
                          fmt::format("day {} already has {}", schedule.DaySinceStart, other->second->Name()));
    }
    for (const auto& [competition, byDay] : days) {
        // Stage 2 is the playoff stage, where one row stands for a whole series and not for a
        // single day.
        if (competition.second != 2)
            continue;
        const DataRow<ConfSchedule>* previous = nullptr;
        for (const auto& [day, row] : byDay) {
            // A round on day 10 with a best of 5 needs the next round on day 16 or later: 15 - 10
            // = 5 is still too close, 16 - 10 = 6 is enough. The first round has no previous one
            // and is skipped.
            if (previous && day - previous->record.DaySinceStart <= previous->record.BattleCount)
                data.AddFault(FaultKind::ScheduleClash, "ConfSchedule", row->Name(), "DaySinceStart",
                              fmt::format("round {} starts before the best of {} of round {} can end", row->record.Round,
                                          previous->record.BattleCount, previous->record.Round));
            previous = row;
        }
    }
}

// Timeline rows name events that exist and have a processor; events name known types.
inline void CheckTimeline(DataValidator& data) {
    // Maps event id to event type. It must be complete before the timeline is checked, because a
    // timeline row names only the event and its type is found through this map.
    std::map<int, int> eventTypes;
    for (const auto& row : data.Rows<ConfEvent>()) {
        eventTypes[row.record.Id] = row.record.EventTypeId;
        // The cast itself accepts numbers that belong to no member, so the definition test after
        // it decides.
        if (!EnumIsDefined(static_cast<ConfEventTypeEnum>(row.record.EventTypeId)))
            data.AddFault(FaultKind::BadName, "ConfEvent", row.Name(), "EventTypeId",
                          fmt::format("{} is no event type", row.record.EventTypeId));
    }
    for (const auto& row : data.Rows<ConfTimeline>()) {
        auto type = eventTypes.find(row.record.EventId);
        // An unknown event is handled first, since the second test reads the type through the
        // iterator. Both cases are reported at the timeline row, which is where the event is
        // named.
        if (type == eventTypes.end())
            data.AddFault(FaultKind::MissingReference, "ConfTimeline", row.Name(), "EventId",
                          fmt::format("no event {}", row.record.EventId));
        else if (std::find(CodeOnlyEventTypes.begin(), CodeOnlyEventTypes.end(), type->second) != CodeOnlyEventTypes.end())
            data.AddFault(FaultKind::MissingReference, "ConfTimeline", row.Name(), "EventId",
                          fmt::format("event {} has type {}, which no timeline processor handles", row.record.EventId,
                                      type->second));
    }
}

// Contracts cover every club rank of their league; message templates parse and every kind that
// code creates has one.
inline void CheckCareerTables(DataValidator& data) {
    // All ranks that at least one contract covers, per competition. Ranges may overlap or be
    // spread over several rows. A row whose Ranks cell holds no range is skipped and covers
    // nothing.
    std::map<int, std::set<int>> ranks;
    for (const auto& row : data.Rows<ConfContract>())
        if (row.record.Ranks)
            for (int rank = row.record.Ranks->Min(); rank <= row.record.Ranks->Max(); ++rank)
                ranks[row.record.MatchId].insert(rank);
    // Contracts for 1 to 5 and 7 to 15 leave rank 6 reported. A league without contracts gets an
    // empty set from the lookup and so one fault per rank.
    for (ConfMatchEnum league : {ConfMatchEnum::CLB, ConfMatchEnum::MiPB, ConfMatchEnum::MPB})
        for (int rank = 1; rank <= DivisionSlots; ++rank)
            if (!ranks[EnumValue(league)].contains(rank))
                data.AddFault(FaultKind::IncompleteTable, "ConfContract", "", "Ranks",
                              fmt::format("no contract of {} for rank {}", EnumToString(league), rank));
    // Message kinds that at least one row provides. Rows with an unknown kind add nothing, so a
    // misspelt name can give two faults: one for the row and one for the kind that now lacks a
    // template.
    std::set<int> templated;
    for (const auto& row : data.Rows<ConfMainMsg>()) {
        auto kind = EnumTryParse<ConfMainMsgTypeEnum>(row.record.MsgType);
        if (!kind)
            data.AddFault(FaultKind::BadName, "ConfMainMsg", row.Name(), "MsgType",
                          fmt::format("'{}' names no message kind", row.record.MsgType));
        else
            templated.insert(EnumValue(*kind));
        // Tested apart from the kind, so one row can be reported for both columns.
        if (std::find(MessageCompareTypes.begin(), MessageCompareTypes.end(), row.record.CompareType) ==
            MessageCompareTypes.end())
            data.AddFault(FaultKind::BadName, "ConfMainMsg", row.Name(), "CompareType",
                          fmt::format("'{}' is no comparison", row.record.CompareType));
    }
    // Walks the kinds with a value above 0 and passes over those in the exempt list. A new message
    // kind therefore needs either a template row or an entry in that list.
    for (int kind : GameDataDetail::EnumIds<ConfMainMsgTypeEnum>())
        if (!templated.contains(kind) &&
            std::find(UntemplatedMessageKinds.begin(), UntemplatedMessageKinds.end(), kind) == UntemplatedMessageKinds.end())
            data.AddFault(FaultKind::IncompleteTable, "ConfMainMsg", "", "MsgType",
                          fmt::format("no template for the message kind {}", kind));
    // Achievements have their own list of comparisons, so ALWAYS is a fault here although a
    // message may use it.
    for (const auto& row : data.Rows<ConfAchv>())
        if (std::find(AchvCompareTypes.begin(), AchvCompareTypes.end(), row.record.CompareType) == AchvCompareTypes.end())
            data.AddFault(FaultKind::BadName, "ConfAchv", row.Name(), "CompareType",
                          fmt::format("'{}' is no comparison", row.record.CompareType));
}

// Every reward text parses into items that exist; costs of a last level may be empty.
inline void CheckRewards(DataValidator& data) {
    using namespace GameDataDetail;
    // The id sets are built once and shared by all columns below. Their order must match the
    // fields of ItemIds.
    ItemIds items{IdsOf<ConfResource>(data), IdsOf<ConfAbility>(data), IdsOf<ConfGoods>(data)};
    // One loop for every reward column: the member pointer selects the text to check, and the
    // column name only labels the fault. The two must be kept in step by hand, because the
    // compiler cannot compare them.
    auto check = [&]<class T>(std::string_view column, std::string T::*member, bool mayBeEmpty) {
        for (const auto& row : data.Rows<T>()) {
            const std::string& text = row.record.*member;
            // Only an empty text is excused. Optional columns with content go through the same
            // parsing as the others.
            if (mayBeEmpty && text.empty())
                continue;
            if (auto problem = RewardProblem(text, items))
                data.AddFault(FaultKind::BadReward, TableOf<T>(), row.Name(), std::string(column), *problem);
        }
    };
    check.operator()<ConfClubTarget>("Rewards", &ConfClubTarget::Rewards, false);
    check.operator()<ConfPersonalGoal>("Reward", &ConfPersonalGoal::Reward, false);
    check.operator()<ConfRandomEventChoose>("PitcherReward", &ConfRandomEventChoose::PitcherReward, false);
    check.operator()<ConfRandomEventChoose>("BatterReward", &ConfRandomEventChoose::BatterReward, false);
    check.operator()<ConfPitchBallLevel>("UpgradeMaterial", &ConfPitchBallLevel::UpgradeMaterial, true);
    check.operator()<ConfArmorLevel>("UpgradeMaterial", &ConfArmorLevel::UpgradeMaterial, true);
    check.operator()<ConfShop>("Reward", &ConfShop::Reward, false);
    // Dreward may be empty, while Reward of the same row may not.
    check.operator()<ConfShop>("Dreward", &ConfShop::Dreward, true);
    check.operator()<ConfBoxReward>("Reward", &ConfBoxReward::Reward, false);
    check.operator()<ConfShopDaily>("Reward", &ConfShopDaily::Reward, false);
    check.operator()<ConfExchange>("Reward", &ConfExchange::Reward, false);
    check.operator()<ConfMiscReward>("Rewards", &ConfMiscReward::Rewards, false);
    check.operator()<Conf7Days>("FreeRewards", &Conf7Days::FreeRewards, false);
    check.operator()<Conf7Days>("PayRewards", &Conf7Days::PayRewards, false);
    check.operator()<ConfAchvPointReward>("Reward", &ConfAchvPointReward::Reward, false);
}

// Encoded prices decode, with the key of the settings file, to a positive number of diamonds.
inline void CheckPrices(DataValidator& data) {
    // An empty cell is not skipped but decoded like the rest. The fault shows both the text and
    // the number it gave, so the author can tell a wrong text from a wrong price.
    auto check = [&]<class T>(std::string_view column, std::string T::*member) {
        for (const auto& row : data.Rows<T>())
            if (int price = DecodeUtilExtension::Decode(row.record.*member); price <= 0)
                data.AddFault(FaultKind::BadPrice, GameDataDetail::TableOf<T>(), row.Name(), std::string(column),
                              fmt::format("'{}' decodes to {}", row.record.*member, price));
    };
    check.operator()<ConfShopBox>("DiamondEncode", &ConfShopBox::DiamondEncode);
    check.operator()<ConfShopBox>("TenDiamondEncode", &ConfShopBox::TenDiamondEncode);
    check.operator()<ConfExchange>("Diamond", &ConfExchange::Diamond);
}

// Every localised cell holds a key of the localisation table.
inline void CheckLocalisedKeys(DataValidator& data, const LocalisationTable& i18n) {
    // Empty cells are looked up as well, so there is no way to mark a text as optional here.
    auto check = [&]<class T>(std::string_view column, std::string T::*member) {
        for (const auto& row : data.Rows<T>())
            if (!i18n.HasKey(row.record.*member))
                data.AddFault(FaultKind::MissingKey, GameDataDetail::TableOf<T>(), row.Name(), std::string(column),
                              fmt::format("key '{}' is not in the localisation table", row.record.*member));
    };
    // The first argument is the column name shown in the fault, and the second is the field whose
    // text is looked up as a key. A new localised column needs its own line in this list, or its
    // keys go unchecked.
    check.operator()<ConfAbility>("Name", &ConfAbility::_name);
    check.operator()<ConfAbility>("ShortName", &ConfAbility::_shortName);
    check.operator()<ConfAbility>("Desc", &ConfAbility::_desc);
    check.operator()<ConfAchv>("Name", &ConfAchv::_name);
    check.operator()<ConfAchv>("Desc", &ConfAchv::_desc);
    check.operator()<ConfAchvGroup>("Name", &ConfAchvGroup::_name);
    check.operator()<ConfArmor>("Name", &ConfArmor::_name);
    check.operator()<ConfArmor>("Desc", &ConfArmor::_desc);
    check.operator()<ConfArmorEffect>("Name", &ConfArmorEffect::_name);
    check.operator()<ConfArmorEffect>("Desc", &ConfArmorEffect::_desc);
    check.operator()<ConfBaseProp>("Name", &ConfBaseProp::_name);
    check.operator()<ConfClubPlayerBonus>("Name", &ConfClubPlayerBonus::_name);
    // Desc is passed without the underscore that most fields here carry; the same holds for
    // ConfHexagon and ConfPlayStep.
    check.operator()<ConfClubPlayerBonus>("Desc", &ConfClubPlayerBonus::Desc);
    check.operator()<ConfClubTarget>("Goal", &ConfClubTarget::_goal);
    check.operator()<ConfClubTarget>("StartDlg", &ConfClubTarget::_startDlg);
    check.operator()<ConfClubTarget>("Dialogue2", &ConfClubTarget::_dialogue2);
    check.operator()<ConfClubTarget>("SuccessDlg", &ConfClubTarget::_successDlg);
    check.operator()<ConfClubTarget>("FailDlg", &ConfClubTarget::_failDlg);
    check.operator()<ConfExchange>("Name", &ConfExchange::_name);
    check.operator()<ConfGoods>("Name", &ConfGoods::_name);
    check.operator()<ConfGoods>("Desc", &ConfGoods::_desc);
    check.operator()<ConfHexagon>("Name", &ConfHexagon::Name);
    check.operator()<ConfHonor>("Name", &ConfHonor::_name);
    check.operator()<ConfHonor>("CongratsMsg", &ConfHonor::_congratsMsg);
    check.operator()<ConfMainMsg>("Content", &ConfMainMsg::_content);
    check.operator()<ConfMainTextMsg>("Text", &ConfMainTextMsg::_text);
    check.operator()<ConfMatch>("Name", &ConfMatch::_name);
    check.operator()<ConfMatchCD>("SeasonName", &ConfMatchCD::_seasonName);
    check.operator()<ConfMatchCD>("CdName", &ConfMatchCD::_cdName);
    check.operator()<ConfMatchType>("Name", &ConfMatchType::_name);
    check.operator()<ConfPersonalGoal>("Desc", &ConfPersonalGoal::_desc);
    check.operator()<ConfPersonalTrian>("Name", &ConfPersonalTrian::_name);
    check.operator()<ConfPersonalTrian>("Desc", &ConfPersonalTrian::_desc);
    check.operator()<ConfPitchBall>("Name", &ConfPitchBall::_name);
    check.operator()<ConfPitchBall>("Desc", &ConfPitchBall::_desc);
    check.operator()<ConfPlayStep>("Name", &ConfPlayStep::Name);
    check.operator()<ConfPlayStep>("Desc", &ConfPlayStep::Desc);
    check.operator()<ConfPrestige>("Name", &ConfPrestige::_name);
    check.operator()<ConfRandomEvent>("Name", &ConfRandomEvent::_name);
    check.operator()<ConfRandomEvent>("Desc", &ConfRandomEvent::_desc);
    check.operator()<ConfRandomEvent>("MainMsg", &ConfRandomEvent::_mainMsg);
    check.operator()<ConfRandomEventChoose>("ChooseText", &ConfRandomEventChoose::_chooseText);
    check.operator()<ConfRandomEventChoose>("FinishMessage", &ConfRandomEventChoose::_finishMessage);
    check.operator()<ConfResource>("Name", &ConfResource::_name);
    check.operator()<ConfResource>("Desc", &ConfResource::_desc);
    check.operator()<ConfScheduleStage>("Name", &ConfScheduleStage::_name);
    check.operator()<ConfShop>("Name", &ConfShop::_name);
    check.operator()<ConfSkillTrain>("Name", &ConfSkillTrain::_name);
    check.operator()<ConfSkillTrain>("Desc", &ConfSkillTrain::_desc);
}

// Reads every table of this group, so that every column, cell and id is checked, and runs every check.
inline void CheckGameData(DataValidator& data, const LocalisationTable& i18n) {
    // The result is dropped on purpose: the call makes the validator read the table and record its
    // column, cell and id faults. None of the checks below asks for this table, so without the
    // call it would not be read here.
    data.Rows<ConfBattleWLFactor>();
    data.Rows<ConfRoleStat>();
    // Faults of reading a table are recorded when a check first asks for it, so they stand in the
    // report before that check's own findings about the table.
    CheckFixedIdTables(data);
    CheckLevelTables(data);
    CheckAges(data);
    CheckEnergyCosts(data);
    CheckSchedules(data);
    CheckTimeline(data);
    CheckCareerTables(data);
    CheckRewards(data);
    CheckPrices(data);
    // The only check that needs the localisation table.
    CheckLocalisedKeys(data, i18n);
}

}  // namespace Pellagon::DataTests

/*
 * Reads the tables through a DataValidator and records a fault for each broken rule, so one run
 * shows every problem and not just the first. The set of club codes is gathered from ConfTeam
 * first, because the country and people checks look club names up in it. The small templated
 * checks judge one cell of a row of any table, and the functions above them walk whole tables and
 * combine rows into rosters, division sizes and bonus counts. Results are left in the validator;
 * nothing is returned.
 */
#pragma once

// Checks of the club, player, country and people tables: names, position codes and heights that
// must parse, references that must resolve, rosters a line-up can be built from, divisions the schedules can pair and the
// clubs' training-bonus lists.

#include "foundation/config/CellText.h"
#include "foundation/config/enums/ConfCountryEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/config/records/ConfAwardNpc.h"
#include "foundation/config/records/ConfClubPlayerBonus.h"
#include "foundation/config/records/ConfCountry.h"
#include "foundation/config/records/ConfCountryTeam2Country.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfDraftNpc.h"
#include "foundation/config/records/ConfHofNpc.h"
#include "foundation/config/records/ConfMPBGroup.h"
#include "foundation/config/records/ConfMiPB2MPB.h"
#include "foundation/config/records/ConfMyAbility.h"
#include "foundation/config/records/ConfName.h"
#include "foundation/config/records/ConfPlayer.h"
#include "foundation/config/records/ConfPosition.h"
#include "foundation/config/records/ConfRoles.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/config/records/ConfTeamCoach.h"
#include "foundation/config/records/ConfTeamTier.h"
#include "foundation/config/records/ConfWBCCountry.h"
#include "foundation/data/DataValidator.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Pellagon::DataTests {

// The most clubs a division may hold: a schedule's matchups address the clubs by index 1 to 15.
inline constexpr int MaxClubsPerDivision = 15;

// What a club's roster must hold for a side to be built: a rotation of starters and a reliever
// among the pitchers, and a natural player for every place of the designated-hitter line-up.
inline constexpr std::array<std::pair<std::string_view, int>, 11> RosterNeeds{{
    {"SP", 5}, {"RP", 1}, {"C", 1}, {"1B", 1}, {"2B", 1}, {"SS", 1}, {"3B", 1}, {"LF", 1},
    {"CF", 1}, {"RF", 1}, {"DH", 1}}};

// The position codes the simulation reads (in any letter case), and the height form feet'inches.
inline constexpr std::array<std::string_view, 12> PositionCodes{
    "C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "P", "DH", "SP", "RP"};

// The training-bonus duties a club's lists follow: 1 pitcher, 2 batter.
inline constexpr int PitcherDuty = 1;
inline constexpr int BatterDuty = 2;

namespace ClubDataDetail {

template <class T>
std::string TableOf() {
    return std::string(ConfTableName<T>());
}

// A text naming a club: a fault when it is no ConfTeamEnum member, or names a club without a row.
template <class T>
void CheckTeamName(DataValidator& data, const DataRow<T>& row, std::string_view column, const std::string& text,
                   const std::set<std::string>& configuredTeams, bool noneAllowed = false) {
    // The spelling is tested first and the ConfTeam rows second, so a cell gets at most one fault
    // here. With noneAllowed the text NONE passes without a row. Without it NONE still parses, but
    // is then reported as a missing reference unless some row has that code.
    std::optional<ConfTeamEnum> team = EnumTryParse<ConfTeamEnum>(text);
    if (!team) {
        data.AddFault(FaultKind::BadName, TableOf<T>(), row.Name(), std::string(column),
                      fmt::format("'{}' is no team name", text));
    } else if (!(noneAllowed && *team == ConfTeamEnum::NONE) && !configuredTeams.contains(text)) {
        data.AddFault(FaultKind::MissingReference, TableOf<T>(), row.Name(), std::string(column),
                      fmt::format("team {} has no ConfTeam row", text));
    }
}

template <class T>
void CheckCountryName(DataValidator& data, const DataRow<T>& row, std::string_view column, const std::string& text) {
    // Only membership of the enum is checked. Unlike a club, a country needs no row in its own
    // table to pass.
    if (!EnumTryParse<ConfCountryEnum>(text))
        data.AddFault(FaultKind::BadName, TableOf<T>(), row.Name(), std::string(column),
                      fmt::format("'{}' is no country name", text));
}

template <class T>
void CheckCountryValue(DataValidator& data, const DataRow<T>& row, std::string_view column, int value) {
    // For columns that hold the country as a number. The cast itself accepts a number with no
    // member, so EnumIsDefined has to decide.
    if (!EnumIsDefined(static_cast<ConfCountryEnum>(value)))
        data.AddFault(FaultKind::BadName, TableOf<T>(), row.Name(), std::string(column),
                      fmt::format("{} is no country value", value));
}

// A player's position code and height, as the simulation's ratings read them.
template <class T>
void CheckPositionAndHeight(DataValidator& data, const DataRow<T>& row) {
    // Works for any record with a Pos and a Hgt text. Both cells are judged on their own, so one
    // row can give two faults.
    const std::string& pos = row.record.Pos;
    if (std::none_of(PositionCodes.begin(), PositionCodes.end(),
                     [&](std::string_view code) { return CellText::EqualsIgnoreCase(code, pos); }))
        data.AddFault(FaultKind::BadName, TableOf<T>(), row.Name(), "Pos",
                      fmt::format("'{}' is no position code", pos));
    // For example, 6'2 splits into 6 and 2 and passes. 62 gives one part, 6'2'1 gives three, and
    // 6'x has a part that is not all digits; each of these is a fault.
    std::vector<std::string> parts = CellText::Split(row.record.Hgt, '\'');
    bool height = parts.size() == 2;
    // The empty test is needed because all_of is true for an empty text. The character is taken as
    // unsigned because isdigit is undefined for negative values, which bytes outside ASCII can
    // have.
    for (const std::string& part : parts)
        height = height && !part.empty() && std::all_of(part.begin(), part.end(), [](unsigned char c) {
                     return std::isdigit(c);
                 });
    if (!height)
        data.AddFault(FaultKind::BadCell, TableOf<T>(), row.Name(), "Hgt",
                      fmt::format("'{}' is no height in feet'inches", row.record.Hgt));
}

// The codes are kept exactly as written, so later lookups are case-sensitive, and a code that
// CheckTeamRows reports as no team name is still in the set.
inline std::set<std::string> ConfiguredTeams(DataValidator& data) {
    std::set<std::string> codes;
    for (const auto& row : data.Rows<ConfTeam>())
        codes.insert(row.record.Code);
    return codes;
}

inline void CheckTeamRows(DataValidator& data) {
    // All division ids are gathered before the first club is looked at, so the order of the rows
    // in ConfDivision does not matter.
    std::set<int> divisions;
    for (const auto& row : data.Rows<ConfDivision>())
        divisions.insert(row.record.Id);
    for (const auto& row : data.Rows<ConfTeam>()) {
        const ConfTeam& team = row.record;
        std::optional<ConfTeamEnum> named = EnumTryParse<ConfTeamEnum>(team.Code);
        // The steps exclude each other: the id is compared only once the code is known to name a
        // real club, and NONE is refused as a club of its own. A row gets at most one fault from
        // this chain.
        if (!named || *named == ConfTeamEnum::NONE)
            data.AddFault(FaultKind::BadName, TableOf<ConfTeam>(), row.Name(), "Code",
                          fmt::format("'{}' is no team name", team.Code));
        else if (EnumValue(*named) != team.Id)
            data.AddFault(FaultKind::BadName, TableOf<ConfTeam>(), row.Name(), "Id",
                          fmt::format("{} is the id of {}, not {}", team.Id,
                                      EnumToString(static_cast<ConfTeamEnum>(team.Id)), team.Code));
        // Checked apart from the name, so a row with a bad code still has its division looked up.
        if (!divisions.contains(team.Division))
            data.AddFault(FaultKind::MissingReference, TableOf<ConfTeam>(), row.Name(), "Division",
                          fmt::format("division {} has no ConfDivision row", team.Division));
    }
}

inline void CheckCountryRows(DataValidator& data, const std::set<std::string>& teams) {
    for (const auto& row : data.Rows<ConfCountry>()) {
        CheckCountryValue(data, row, "Id", row.record.Id);
        CheckCountryName(data, row, "Code", row.record.Code);
        // The parse is tested before its result is dereferenced. A code that does not parse was
        // reported by CheckCountryName just above, so it gets no second fault here.
        if (EnumTryParse<ConfCountryEnum>(row.record.Code) &&
            EnumValue(*EnumTryParse<ConfCountryEnum>(row.record.Code)) != row.record.Id)
            data.AddFault(FaultKind::BadName, TableOf<ConfCountry>(), row.Name(), "Code",
                          fmt::format("{} is not the country of id {}", row.record.Code, row.record.Id));
        // A country may have no club of its own, so NONE is accepted in this column. The calls for
        // the other tables leave that off.
        CheckTeamName(data, row, "TeamCode", row.record.TeamCode, teams, true);
    }
    for (const auto& row : data.Rows<ConfCountryTeam2Country>()) {
        // Here the row exists to tie a team to a country, so both ends have to resolve.
        CheckTeamName(data, row, "CountryTeam", row.record.CountryTeam, teams);
        CheckCountryName(data, row, "CountryCode", row.record.CountryCode);
    }
    for (const auto& row : data.Rows<ConfWBCCountry>())
        CheckCountryName(data, row, "CountryCode", row.record.CountryCode);
}

inline void CheckPeopleRows(DataValidator& data, const std::set<std::string>& teams) {
    for (const auto& row : data.Rows<ConfPlayer>()) {
        CheckTeamName(data, row, "TeamCode", row.record.TeamCode, teams);
        CheckCountryName(data, row, "CountryCode", row.record.CountryCode);
        CheckPositionAndHeight(data, row);
    }
    for (const auto& row : data.Rows<ConfMyAbility>())
        CheckPositionAndHeight(data, row);
    for (const auto& row : data.Rows<ConfTeamCoach>())
        CheckTeamName(data, row, "TeamCode", row.record.TeamCode, teams);
    // Both columns name clubs and both are checked, so a row with two bad names gives two faults.
    for (const auto& row : data.Rows<ConfMiPB2MPB>()) {
        CheckTeamName(data, row, "MipbTeam", row.record.MipbTeam, teams);
        CheckTeamName(data, row, "MpbTeam", row.record.MpbTeam, teams);
    }
    for (const auto& row : data.Rows<ConfHofNpc>()) {
        CheckTeamName(data, row, "TeamCode", row.record.TeamCode, teams);
        // This table stores the country as a number, so the check is by value and not by name as
        // it is for the players.
        CheckCountryValue(data, row, "Country", row.record.Country);
    }
    for (const auto& row : data.Rows<ConfDraftNpc>())
        CheckTeamName(data, row, "TeamCode", row.record.TeamCode, teams);

    // The award rows refer to players by id, so the ids are gathered first; one set lookup per
    // award then finds the missing ones.
    std::set<int> players;
    for (const auto& row : data.Rows<ConfPlayer>())
        players.insert(row.record.Id);
    for (const auto& row : data.Rows<ConfAwardNpc>())
        if (!players.contains(row.record.PlayerId))
            data.AddFault(FaultKind::MissingReference, TableOf<ConfAwardNpc>(), row.Name(), "PlayerId",
                          fmt::format("player {} has no ConfPlayer row", row.record.PlayerId));
}

inline void CheckRosters(DataValidator& data) {
    // Counts first and compares afterwards. The clubs to judge come from ConfTeam and not from
    // this map, so players under an unknown club code are not reported here; CheckPeopleRows does
    // that.
    std::map<std::string, std::map<std::string, int>> positions;  // club code -> upper-case Pos -> count
    for (const auto& row : data.Rows<ConfPlayer>()) {
        std::string pos = row.record.Pos;
        // Position codes are accepted in any letter case, so sp and SP have to be counted
        // together. RosterNeeds is written in upper case.
        std::transform(pos.begin(), pos.end(), pos.begin(), [](unsigned char c) { return std::toupper(c); });
        ++positions[row.record.TeamCode][pos];
    }
    for (const auto& row : data.Rows<ConfTeam>()) {
        // The index operator adds an empty roster for a club without players. Such a club is thus
        // reported once for each of the 11 needs and not passed over.
        const std::map<std::string, int>& roster = positions[row.record.Code];
        // Each position is judged alone. A club with four SP gets "4 player(s) at SP, the line-up
        // needs 5". The code P matches no entry, so a player listed as P counts neither as a
        // starter nor as a reliever.
        for (const auto& [pos, needed] : RosterNeeds) {
            auto found = roster.find(std::string(pos));
            int count = found == roster.end() ? 0 : found->second;
            if (count < needed)
                data.AddFault(FaultKind::ShortRoster, TableOf<ConfPlayer>(), "team " + row.record.Code, "Pos",
                              fmt::format("{} player(s) at {}, the line-up needs {}", count, pos, needed));
        }
    }
}

inline void CheckDivisionSizes(DataValidator& data) {
    // The competition is part of the key, so divisions with the same number in two competitions
    // are counted apart.
    std::map<std::pair<int, int>, int> clubs;  // (competition, division) -> clubs
    for (const auto& row : data.Rows<ConfTeam>())
        ++clubs[{row.record.MatchId, row.record.Division}];
    for (const auto& [key, count] : clubs)
        if (count > MaxClubsPerDivision)
            data.AddFault(FaultKind::OversizedDivision, TableOf<ConfTeam>(),
                          fmt::format("competition {} division {}", key.first, key.second), "Division",
                          fmt::format("{} clubs, at most {}", count, MaxClubsPerDivision));
}

inline void CheckBonusList(DataValidator& data, const DataRow<ConfTeam>& row, std::string_view column,
                           const std::optional<ListInt>& list, int bonusRows) {
    // A missing list is a fault even when there are no bonus rows, and the message then counts it
    // as 0 points. A list of two for three rows reads "2 points for 3 bonus rows".
    if (list && list->Length() == bonusRows)
        return;
    data.AddFault(FaultKind::BonusLength, TableOf<ConfTeam>(), row.Name(), std::string(column),
                  fmt::format("{} points for {} bonus rows", list ? list->Length() : 0, bonusRows));
}

// The expected lengths come from the bonus table itself, so a row added there makes every club's
// list of that duty too short until it is extended.
inline void CheckBonusLists(DataValidator& data) {
    int pitcherRows = 0;
    int batterRows = 0;
    for (const auto& row : data.Rows<ConfClubPlayerBonus>()) {
        // Each comparison adds 1 or 0, so a row of any other duty counts for neither list.
        pitcherRows += row.record.Duty == PitcherDuty;
        batterRows += row.record.Duty == BatterDuty;
    }
    for (const auto& row : data.Rows<ConfTeam>()) {
        CheckBonusList(data, row, "PitcherBonus", row.record.PitcherBonus, pitcherRows);
        CheckBonusList(data, row, "BatterBonus", row.record.BatterBonus, batterRows);
    }
}

}  // namespace ClubDataDetail

// Reads every club, player, country and people table and records what is wrong with them.
inline void CheckClubData(DataValidator& data) {
    using namespace ClubDataDetail;
    // Tables no rule below reads are still read, so their columns and cells are checked.
    data.Rows<ConfTeamTier>();
    data.Rows<ConfMPBGroup>();
    data.Rows<ConfName>();
    data.Rows<ConfRoles>();
    data.Rows<ConfPosition>();

    // Built once and handed to the checks that look up club names. The checks do not build on each
    // other's faults, so each one reports even where an earlier one found something.
    std::set<std::string> teams = ConfiguredTeams(data);
    CheckTeamRows(data);
    CheckCountryRows(data, teams);
    CheckPeopleRows(data, teams);
    CheckRosters(data);
    CheckDivisionSizes(data);
    CheckBonusLists(data);
}

// Every team of ConfTeamEnum has its row: the shipped data configures them all.
inline void CheckEveryTeamConfigured(DataValidator& data) {
    // Goes from the enum to the rows, the opposite way to CheckTeamRows. It is kept out of
    // CheckClubData because a small set of tables can be sound without holding every club. The row
    // name is left empty, as the fault is that there is no row.
    std::set<std::string> teams = ClubDataDetail::ConfiguredTeams(data);
    for (const auto& entry : EnumEntries<ConfTeamEnum>())
        if (entry.value != ConfTeamEnum::NONE && !teams.contains(std::string(entry.name)))
            data.AddFault(FaultKind::MissingReference, ClubDataDetail::TableOf<ConfTeam>(), "", "Code",
                          fmt::format("team {} has no row", entry.name));
}

}  // namespace Pellagon::DataTests

/*
 * Answers questions about a club from three sources: its ConfTeam row, the country table, and the
 * icon and loaded-role ports. Column readers go through Row, which throws when there is no row;
 * Logo, IsMine and Country never ask for that row.
 */
#include "foundation/config/extensions/ConfClubExtensions.h"

#include "foundation/FoundationPorts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/extensions/ExtensionRow.h"
#include "foundation/config/records/ConfCountryTeam2Country.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/util/Utility.h"

#include <algorithm>
#include <vector>

namespace Pellagon {
namespace {

constexpr std::string_view Extension = "ConfClubExtensions";

// The reference outlives the temporary ConfRow it came from, so it relies on the configuration
// tables keeping the row.
const ConfTeam& Row(ConfTeamEnum team) {
    return RequireRow(ConfClubExtensions::Config(team), Extension, team);
}

}  // namespace

ConfRow<ConfTeam> ConfClubExtensions::Config(ConfTeamEnum team) {
    return ConfigManger::Instance().GetConfTeamByID(team);
}

int ConfClubExtensions::Division(ConfTeamEnum team) {
    return Row(team).Division;
}

ConfDivisionEnum ConfClubExtensions::DivisionEnum(ConfTeamEnum team) {
    // The cast is unchecked, so a division id that ConfDivisionEnum does not list passes through
    // as an unnamed value.
    return static_cast<ConfDivisionEnum>(Division(team));
}

ConfRow<ConfDivision> ConfClubExtensions::DivisionConfig(ConfTeamEnum team) {
    // A club without a row already throws in Division, so nullptr means that the division id
    // itself has no row.
    return ConfigManger::Instance().GetConfMatchDivisionById(Division(team));
}

int ConfClubExtensions::Group(ConfTeamEnum team) {
    return Row(team).Group;
}

std::string ConfClubExtensions::FullName(ConfTeamEnum team) {
    return Row(team).FullName;
}

std::string ConfClubExtensions::ShortName(ConfTeamEnum team) {
    return Row(team).ShortName;
}

const Platform::UI::Sprite& ConfClubExtensions::Logo(ConfTeamEnum team) { return FoundationPorts::Icons.Get()->TeamLogo(team); }

bool ConfClubExtensions::IsMine(ConfTeamEnum team) {
    return FoundationPorts::LoadedRole.Get()->ClubId() == EnumValue(team);
}

ConfCountryEnum ConfClubExtensions::Country(ConfTeamEnum team) {
    ConfRow<ConfCountryTeam2Country> row = ConfigManger::Instance().GetTeam2CountryByTeamCode(team);
    if (row)
        return EnumParse<ConfCountryEnum>(row->CountryCode);
    BaseDebug::LogError(fmt::format(ConfigTexts::LogTeamWithoutCountry, EnumToString(team)));
    return ConfCountryEnum::US;
}

ConfTeamEnum ConfClubExtensions::GetRandomTeam() {
    // Built once, on the first call, from the enum's entries and not from the ConfTeam table, so a
    // member added to ConfTeamEnum joins the draw by itself. The regional Z_ teams are in it too.
    static const std::vector<ConfTeamEnum> teams = [] {
        std::vector<ConfTeamEnum> real;
        for (const auto& entry : EnumEntries<ConfTeamEnum>())
            if (entry.value != ConfTeamEnum::NONE)
                real.push_back(entry.value);
        return real;
    }();
    // Both bounds can be drawn, hence size - 1: the 145 members besides NONE give indexes 0 to
    // 144.
    return teams[static_cast<std::size_t>(Utility::GetRandomInt(0, static_cast<int>(teams.size()) - 1))];
}

}  // namespace Pellagon

/*
 * Builds pairings from configuration and from the role's results, and holds small club
 * conversions. Matchup texts pass through a pair check and slot parsing before slots become clubs
 * of a division. Playoffs run from the regular seasons through a cut by wins to a bracket seeded
 * by winning share. Configuration comes from ConfigManger and the loaded role from FastLink;
 * nothing is cached here, so each call works from what those return at that moment.
 */
#include "state/rules/TeamUtil.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

#include "foundation/config/ConfigManger.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/config/extensions/ConfMBPGroupExtensions.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/rules/RulesTexts.h"
#include "foundation/util/Utility.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/StateTexts.h"

namespace Pellagon {
namespace {

constexpr int FirstSlot = 1;
constexpr int LastSlot = 15;
// These slots only mark a home side as coming from the other division. The number does not pick
// the club: 103 does not mean the third club there.
constexpr int FirstOutOfRegionSlot = 101;
constexpr int LastOutOfRegionSlot = 115;

using Teams = ConfigManger::Rows<ConfTeam>;

// Counts separators plus one, so "3:7" has 2 parts, "1:2:3" has 3 and an empty entry has 1.
int PartCount(std::string_view entry) {
    return static_cast<int>(std::count(entry.begin(), entry.end(), RulesTexts::MatchupPairSeparator[0])) + 1;
}

// The entries that are pairs; the others are logged.
std::vector<std::string_view> Pairs(ConfMatchEnum matchId, const ListString& vsTeams) {
    // The views point into the strings of vsTeams, so that list must outlive the result and stay
    // unchanged meanwhile.
    std::vector<std::string_view> pairs;
    for (const std::string& entry : vsTeams) {
        if (PartCount(entry) == 2)
            pairs.push_back(entry);
        else
            BaseDebug::LogError(fmt::format(RulesTexts::LogMatchupWithoutPair, entry, EnumValue(matchId)));
    }
    return pairs;
}

// Slots count from 1 and are positions in the sorted club list, not club ids. Slot 0 therefore
// throws, which GenerateDivisionMatchups relies on when it has no free slot left.
ConfTeamEnum ClubAt(const Teams& teams, int slot, std::string_view entry, ConfMatchEnum matchId, int division) {
    if (slot < 1 || slot > static_cast<int>(teams.size()))
        throw std::out_of_range(fmt::format(RulesTexts::MatchupSlotBeyondTeams, slot, entry, EnumValue(matchId),
                                            division, teams.size()));
    return static_cast<ConfTeamEnum>(teams[static_cast<std::size_t>(slot - 1)]->Id);
}

// The entry's two slots; std::invalid_argument naming the entry for a part that is no number.
std::vector<int> EntrySlots(std::string_view entry, ConfMatchEnum matchId) {
    // The parser's error is thrown again with the whole entry and the competition, so the bad
    // configuration row can be found.
    try {
        return Utility::SplitToInt(entry, RulesTexts::MatchupPairSeparator);
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(fmt::format(RulesTexts::MatchupSlotNotNumber, entry, EnumValue(matchId), error.what()));
    }
}

bool IsOutOfRegionSlot(int slot) { return slot >= FirstOutOfRegionSlot && slot <= LastOutOfRegionSlot; }

// Winning share of decided games; a line without one sorts after all others.
std::optional<float> WinShare(const TeamData& team) {
    // Only wins and losses count: 6 wins and 2 losses give 0.75. A club without either has no
    // share at all, which keeps it apart from a club that lost every game and has 0.
    int decided = team.gamePlayedWin + team.gamePlayedLose;
    if (decided == 0)
        return std::nullopt;
    return static_cast<float>(team.gamePlayedWin) / static_cast<float>(decided);
}

using Group = std::vector<std::shared_ptr<TeamData>>;

// Lines grouped by their club's division, groups in order of first appearance, each by share.
std::vector<std::pair<int, Group>> DivisionGroups(const std::vector<std::shared_ptr<TeamData>>& teamDatas) {
    // A vector searched by division, not a map, keeps the groups in order of first appearance; the
    // order of the bracket's pairings follows from it.
    std::vector<std::pair<int, Group>> groups;
    for (const auto& team : teamDatas) {
        int division = ConfClubExtensions::Division(team->TeamCode());
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == division; });
        if (group == groups.end())
            groups.emplace_back(division, Group{team});
        else
            group->second.push_back(team);
    }
    for (auto& [division, group] : groups)
        std::stable_sort(group.begin(), group.end(), [](const auto& a, const auto& b) {
            // Equal shares, and two lines without a share, compare as equal, so the stable sort
            // leaves them in incoming order. For lines from GetPlayoffClubs within one season that
            // puts the club with more wins first.
            std::optional<float> shareA = WinShare(*a), shareB = WinShare(*b);
            return shareA && (!shareB || *shareA > *shareB);
        });
    return groups;
}

// Places count from 1 within the sorted group. An unseeded pairing carries 0 for both seeds.
TeamVs Pairing(const Group& group, int away, int home, bool seeded) {
    return TeamVs(group[static_cast<std::size_t>(away - 1)]->TeamCode(), group[static_cast<std::size_t>(home - 1)]->TeamCode(),
                  seeded ? away : 0, seeded ? home : 0);
}

}  // namespace

// Works in two passes, because the free slots are known only once every away side has been read.
// With "1:101", "2:3" and "4:102" the away slots are 1, 2 and 4, so the free ones are 3, 5, 6 and
// so on. The first entry's home side is then the other division's club 3 and the third entry's is
// its club 5. Slot 3 counts as free although a club of this division plays at home from it, since
// home sides are not collected.
TeamUtil::TeamVsList TeamUtil::GenerateDivisionMatchups(ConfMatchEnum matchId, int division, const ListString& vsTeams) {
    ConfigManger& config = ConfigManger::Instance();
    Teams own = config.GetConfTeamsByDivSorted(EnumValue(matchId), division);
    int otherDivision = GetNextDiffDivisionId(matchId, division);
    Teams other = config.GetConfTeamsByDivSorted(EnumValue(matchId), otherDivision);
    std::vector<std::string_view> pairs = Pairs(matchId, vsTeams);

    std::vector<int> inRegion;
    for (std::string_view entry : pairs) {
        int first = EntrySlots(entry, matchId)[0];
        // An away slot outside 1..15 is logged here but its entry stays in the list; the second
        // pass still looks it up and throws if the division has no such club.
        if (first >= FirstSlot && first <= LastSlot)
            inRegion.push_back(first);
        else
            BaseDebug::LogError(fmt::format(RulesTexts::LogMatchupSlotOutOfRange, first, entry, EnumValue(matchId)));
    }
    std::vector<int> free = GetFreeOutOfRegionTeams(inRegion);

    TeamVsList matchups;
    std::size_t k = 0;
    for (std::string_view entry : pairs) {
        std::vector<int> slots = EntrySlots(entry, matchId);
        ConfTeamEnum away = ClubAt(own, slots[0], entry, matchId, division);
        ConfTeamEnum home = ConfTeamEnum::NONE;
        if (IsOutOfRegionSlot(slots[1])) {
            // The counter moves by order of appearance, whatever the slot number says. When the
            // free slots run out, 0 is passed on so that ClubAt throws and names the entry.
            int freeSlot = k < free.size() ? free[k] : 0;
            ++k;
            home = ClubAt(other, freeSlot, entry, matchId, otherDivision);
        } else {
            home = ClubAt(own, slots[1], entry, matchId, division);
        }
        matchups.emplace_back(away, home, 0, 0);
    }
    return matchups;
}

// Duplicates and numbers outside 1..15 in the input have no effect. An input of 1, 2 and 4 leaves
// twelve slots: 3 and 5 to 15.
std::vector<int> TeamUtil::GetFreeOutOfRegionTeams(const std::vector<int>& inRegionTeams) {
    std::vector<int> free;
    for (int slot = FirstSlot; slot <= LastSlot; ++slot)
        if (std::find(inRegionTeams.begin(), inRegionTeams.end(), slot) == inRegionTeams.end())
            free.push_back(slot);
    return free;
}

// With ids 1, 2 and 3, division 1 leads to 2 and 3 wraps to 1. A competition with a single
// division gets that same division back, so its out-of-region games are then drawn from its own
// clubs.
int TeamUtil::GetNextDiffDivisionId(ConfMatchEnum matchId, int thisDivision) {
    std::vector<int> ids;
    for (const auto& division : ConfigManger::Instance().GetConfMatchDivisions(matchId))
        ids.push_back(division->Id);
    if (ids.empty())
        return 0;
    std::sort(ids.begin(), ids.end());
    auto at = std::find(ids.begin(), ids.end(), thisDivision);
    if (at == ids.end() || at + 1 == ids.end())
        return ids.front();
    return *(at + 1);
}

// The whole round is built before the search, so a bad slot in any entry throws, even when the
// club's own pairing is fine.
std::tuple<ConfTeamEnum, ConfTeamEnum, bool> TeamUtil::GetTeamPairWithMe(ConfMatchEnum leagueLevel, int myDivision,
                                                                         const ListString& matchups, int myClubId) {
    for (const TeamVs& vs : GenerateDivisionMatchups(leagueLevel, myDivision, matchups))
        if (EnumValue(vs.AwayTeam) == myClubId || EnumValue(vs.HomeTeam) == myClubId)
            return {vs.AwayTeam, vs.HomeTeam, vs.OutOfRegion()};
    return {ConfTeamEnum::NONE, ConfTeamEnum::NONE, false};
}

std::vector<DTOs::ClubScheduleItemDto> TeamUtil::ConvertVsList2ClubScheduleItemDtoList(
    int scheduleId, const Date& date, const std::vector<std::shared_ptr<MatchBase>>& matchList,
    const TeamVsList& vsList) {
    // Raw pointers are enough here, as matchList holds the competitions for the whole call.
    std::unordered_map<int, const MatchBase*> byDivision;
    for (const auto& match : matchList)
        if (!byDivision.emplace(match->Division, match.get()).second)
            throw std::invalid_argument(fmt::format(StateTexts::ScheduleDivisionTwice, match->Division));
    // The result is null when the competition has no line for the club or the line has no result
    // for this schedule. A division without a competition throws instead.
    auto resultOf = [&](ConfTeamEnum team, int division) {
        auto at = byDivision.find(division);
        if (at == byDivision.end())
            throw std::out_of_range(fmt::format(StateTexts::ScheduleDivisionMissing, division, EnumToString(team)));
        std::shared_ptr<TeamData> line = at->second->GetTeamData(EnumValue(team));
        return line ? line->GetScheduleUnit(scheduleId) : nullptr;
    };
    std::vector<DTOs::ClubScheduleItemDto> rows;
    rows.reserve(vsList.size());
    for (const TeamVs& vs : vsList) {
        const int awayDivision = vs.AwayDivision();
        const int homeDivision = vs.HomeDivision();
        DTOs::ClubScheduleItemDto& row = rows.emplace_back(scheduleId);
        // Each row starts as not played, and differing divisions mark it as out of region.
        row.SetScheduleDataNotPlay(awayDivision != homeDivision, date, vs.AwayTeam, vs.HomeTeam);
        row.SetDivision(static_cast<ConfDivisionEnum>(awayDivision));
        auto away = resultOf(vs.AwayTeam, awayDivision);
        auto home = resultOf(vs.HomeTeam, homeDivision);
        // A result on one side only leaves the row unplayed.
        if (away && home)
            row.SetScore(away->Score, home->Score);
    }
    return rows;
}

// Without a loaded role the list is empty, so the playoff lookups built on it find nothing instead
// of failing.
std::vector<std::shared_ptr<MatchBase>> TeamUtil::GetAllMatchs(ConfMatchEnum matchId, int stage) {
    auto role = FastLink::RoleData();
    if (!role)
        return {};
    return role->matchData().GetAllMatchsByStage(matchId, stage);
}

std::shared_ptr<PlayoffMatch> TeamUtil::GetPlayoffMatch(ConfMatchEnum matchId) {
    auto playoffs = GetAllMatchs(matchId, static_cast<int>(MatchStage::PLAYOFF));
    // Only the first match is looked at; if it is not a PlayoffMatch the cast gives nullptr as
    // well.
    return playoffs.empty() ? nullptr : std::dynamic_pointer_cast<PlayoffMatch>(playoffs.front());
}

std::vector<std::shared_ptr<TeamData>> TeamUtil::GetPlayoffClubs(ConfMatchEnum matchId) {
    // Must agree with the group size CreatePlayoffR1 needs: taking fewer clubs here would make it
    // throw.
    std::size_t qualified = matchId == ConfMatchEnum::MPB ? 6 : 4;
    std::vector<std::shared_ptr<TeamData>> copies;
    for (const auto& season : GetAllMatchs(matchId, static_cast<int>(MatchStage::REGULAR))) {
        auto lines = season->GetTeamDatas();
        if (lines.size() < qualified)
            throw std::out_of_range(fmt::format(RulesTexts::PlayoffSeasonTooSmall, season->Division,
                                                EnumToString(matchId), lines.size(), qualified));
        // Wins decide who qualifies, while CreatePlayoffR1 later seeds by share. A club at 90-60
        // (0.600) ranks above one at 88-50 (0.638) here but is seeded below it. Clubs level on
        // wins keep the season's order, also at the cut.
        std::stable_sort(lines.begin(), lines.end(),
                         [](const auto& a, const auto& b) { return a->gamePlayedWin > b->gamePlayedWin; });
        // Clones go out, not the season's own line objects that the sorted list points to.
        for (std::size_t i = 0; i < qualified; ++i)
            copies.push_back(lines[i]->Clone());
    }
    return copies;
}

TeamUtil::PlayoffBracket TeamUtil::GetPlayoffBracket(ConfMatchEnum matchId) {
    return CreatePlayoffR1(matchId, GetPlayoffClubs(matchId));
}

// A competition without such a playoff gets a bracket with neither list set. That differs from a
// supported league given no lines, whose first-round list is set but empty.
TeamUtil::PlayoffBracket TeamUtil::CreatePlayoffR1(ConfMatchEnum matchId,
                                                   const std::vector<std::shared_ptr<TeamData>>& teamDatas) {
    bool topLeague = matchId == ConfMatchEnum::MPB;
    if (!topLeague && matchId != ConfMatchEnum::MiPB && matchId != ConfMatchEnum::CLB)
        return {};
    std::size_t needed = topLeague ? 6 : 4;
    PlayoffBracket bracket{TeamVsList{}, std::nullopt};
    if (topLeague)
        bracket.r2List = TeamVsList{};
    for (const auto& [division, group] : DivisionGroups(teamDatas)) {
        if (group.size() < needed)
            throw std::runtime_error(
                fmt::format(RulesTexts::PlayoffGroupTooSmall, division, EnumToString(matchId), group.size(), needed));
        if (topLeague) {
            bracket.r1List->push_back(Pairing(group, 3, 6, true));
            bracket.r1List->push_back(Pairing(group, 4, 5, true));
            // NONE and seed 0 hold the place of an opponent not yet known. Both lists grow group
            // by group: with divisions A and B, round one reads A 3-6, A 4-5, B 3-6, B 4-5 and
            // round two A1, A2, B1, B2.
            bracket.r2List->emplace_back(group[0]->TeamCode(), ConfTeamEnum::NONE, 1, 0);
            bracket.r2List->emplace_back(group[1]->TeamCode(), ConfTeamEnum::NONE, 2, 0);
        } else {
            bracket.r1List->push_back(Pairing(group, 1, 4, false));
            bracket.r1List->push_back(Pairing(group, 2, 3, false));
        }
    }
    return bracket;
}

ConfTeamEnum TeamUtil::Str2TeamEnum(std::string_view text) { return EnumParse<ConfTeamEnum>(text); }

ConfCountryEnum TeamUtil::Str2CountryEnum(std::string_view text) { return EnumParse<ConfCountryEnum>(text); }

ConfCountryEnum TeamUtil::TeamCode2CountryCode(ConfTeamEnum teamCode) { return ConfClubExtensions::Country(teamCode); }

int TeamUtil::ConvertHeightToInches(std::string_view heightStr) {
    // Exactly one separator is required before splitting, since the code below reads two parts.
    if (std::count(heightStr.begin(), heightStr.end(), RulesTexts::HeightSeparator[0]) == 1) {
        try {
            std::vector<int> parts = Utility::SplitToInt(heightStr, RulesTexts::HeightSeparator);
            // Computed in 64 bits so that a huge feet value cannot overflow before the range
            // check. 6'7 gives 6 * 12 + 7 = 79; the inches part is not limited to 11, so 5'14
            // gives 74.
            std::int64_t inches = std::int64_t{parts[0]} * 12 + parts[1];
            if (inches >= std::numeric_limits<int>::min() && inches <= std::numeric_limits<int>::max())
                return static_cast<int>(inches);
        } catch (const std::invalid_argument&) {
        }
    }
    BaseDebug::LogError(fmt::format(RulesTexts::LogBadHeight, heightStr));
    return 0;
}

// False for every id while no role is loaded.
bool TeamUtil::IsUserPlayer(int pid) {
    auto summary = FastLink::RoleMiniData();
    return summary && summary->roleId == pid;
}

std::string TeamUtil::TeamGroup2Name(int group) {
    if (group == 0)
        return std::string(RulesTexts::DefaultGroupName);
    // A failed name lookup is caught so that callers still get a text to show.
    try {
        return ConfMBPGroupExtensions::Name(static_cast<ConfMPBGroupEnum>(group));
    } catch (const std::exception& e) {
        BaseDebug::LogError(fmt::format(RulesTexts::LogGroupWithoutName, group, e.what()));
        return std::string(RulesTexts::DefaultGroupName);
    }
}

std::string TeamUtil::GetTeamGroupName(int clubId) {
    ConfRow<ConfTeam> club = ConfigManger::Instance().GetConfTeamByID(clubId);
    // An unknown club gets the default name with nothing logged here, unlike a group whose name
    // lookup fails.
    return club ? TeamGroup2Name(club->Group) : std::string(RulesTexts::DefaultGroupName);
}

const Platform::UI::Sprite& TeamUtil::GetTeamLogo(ConfTeamEnum teamCode) { return ConfClubExtensions::Logo(teamCode); }

}  // namespace Pellagon

/*
 * Keeps one group's table and works out from it which teams meet on a given day and which two
 * lead. SetTeams has to come first: its list order gives the places that matchup entries refer to
 * and settles ties in the ranking. UpdateWinAndLose then fills the two dictionaries, and
 * GetTop2Teams ranks from them anew on each call.
 */
#include "competitions/WBCGroup.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "competitions/CompetitionsTexts.h"
#include "foundation/config/records/ConfSchedule.h"
#include "foundation/rules/RulesTexts.h"

namespace Pellagon {

namespace {

// Reads with Find, so asking for a team without an entry does not add one.
int CountOf(const OrderedMap<ConfTeamEnum, int>& dict, ConfTeamEnum team) {
    const int* count = dict.Find(team);
    return count ? *count : 0;
}

// The two 1-based places of a matchup entry; nothing unless it splits into exactly two numbers.
std::optional<std::pair<int, int>> Places(std::string_view entry) {
    const std::size_t cut = entry.find(RulesTexts::MatchupPairSeparator);
    if (cut == std::string_view::npos || entry.find(RulesTexts::MatchupPairSeparator, cut + 1) != std::string_view::npos)
        return std::nullopt;
    auto number = [](std::string_view text) -> std::optional<int> {
        int value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole part has to be a number: from_chars stops at the first character that doesn't
        // fit, so for "2x" end falls short of the text's end. An empty or overflowing part sets
        // error.
        if (error != std::errc{} || end != text.data() + text.size())
            return std::nullopt;
        return value;
    };
    auto first = number(entry.substr(0, cut));
    auto second = number(entry.substr(cut + 1));
    if (!first || !second)
        return std::nullopt;
    return std::pair{*first, *second};
}

}  // namespace

void WBCGroup::SetTeams(std::vector<ConfTeamEnum> teams) {
    // Tested before anything changes, so a refused list leaves the old teams and table in place.
    if (teams.size() != static_cast<std::size_t>(Size))
        throw std::invalid_argument(fmt::format(CompetitionsTexts::GroupNotOfFive, teams.size()));
    Teams = std::move(teams);
    WinDict.clear();
    LoseDict.clear();
}

bool WBCGroup::Contains(ConfTeamEnum team) const { return std::find(Teams.begin(), Teams.end(), team) != Teams.end(); }

void WBCGroup::GetWinLoseCount(int& winCount, int& loseCount, ConfTeamEnum team) const {
    winCount = CountOf(WinDict, team);
    loseCount = CountOf(LoseDict, team);
}

void WBCGroup::UpdateWinAndLose(ConfTeamEnum winTeam, ConfTeamEnum loseTeam) {
    WinDict[winTeam] += 1;
    LoseDict[loseTeam] += 1;
}

std::vector<TeamVs> WBCGroup::GetTeamVsList(const MatchSchedule& schedule) const {
    std::vector<TeamVs> pairings;
    auto row = schedule.CfgSchedule();
    if (!row || !row->RoundMatchups)
        return pairings;
    const int count = static_cast<int>(Teams.size());
    for (const std::string& entry : *row->RoundMatchups) {
        auto places = Places(entry);
        // Places count from 1 and Teams from 0: with five teams, 1 to 5 pass and become indexes 0
        // to 4, while 0 or 6 would read outside the list.
        if (!places || places->first < 1 || places->first > count || places->second < 1 || places->second > count)
            continue;
        pairings.emplace_back(Teams[static_cast<std::size_t>(places->first - 1)],
                              Teams[static_cast<std::size_t>(places->second - 1)], 0, 0);
    }
    return pairings;
}

std::vector<ConfTeamEnum> WBCGroup::GetTop2Teams() const {
    // A team without a game has a share of 0, never 0 / 0.
    auto share = [this](ConfTeamEnum team) {
        int wins = 0, losses = 0;
        GetWinLoseCount(wins, losses, team);
        return wins + losses == 0 ? 0.0 : static_cast<double>(wins) / (wins + losses);
    };
    std::vector<ConfTeamEnum> ranked = Teams;
    // A team with 2 wins and 0 losses has a share of 1.0 and ranks above one with 3 and 1, which
    // has 0.75. The sort must stay stable to keep ties in Teams order.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](ConfTeamEnum a, ConfTeamEnum b) { return share(a) > share(b); });
    ranked.resize(std::min<std::size_t>(2, ranked.size()));
    return ranked;
}

}  // namespace Pellagon

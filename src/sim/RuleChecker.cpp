/*
 * Checks a side's players and throws std::runtime_error at the first broken rule. The checks keep
 * no state and do not depend on one another, so they may run in any order. Their messages are
 * built only on failure, from the patterns in SimTexts.
 */
#include "sim/RuleChecker.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "sim/SimTexts.h"

namespace Pellagon::Sim {
namespace {

// Rosters and lineups hold a few dozen players at most, so plain scans beat building sets.
void CheckUnique(const std::vector<PlayerPtr>& players, std::string_view format) {
    // The inner search covers just the entries before p, so an entry is never compared with itself
    // and the second of two equal Pids is the one reported. Entries must not be null.
    for (auto p = players.begin(); p != players.end(); ++p)
        if (std::any_of(players.begin(), p, [&](const PlayerPtr& earlier) { return earlier->Pid == (*p)->Pid; }))
            throw std::runtime_error(fmt::format(fmt::runtime(format), (*p)->Name, (*p)->Pid));
}

}  // namespace

void RuleChecker::CheckBattingOrder(ConfTeamEnum team, const PlayersInGame& playersInGame) {
    constexpr int Orders = 9;
    std::array<bool, Orders> filled{};
    // Orders outside 0..8 are passed over, which also keeps the index inside the array.
    for (const auto& [id, player] : playersInGame)
        if (player.battingOrder >= 0 && player.battingOrder < Orders)
            filled[static_cast<std::size_t>(player.battingOrder)] = true;
    if (std::all_of(filled.begin(), filled.end(), [](bool f) { return f; }))
        return;
    std::string orders;
    // Orders are printed as stored, counted from 0, so a missing lead-off batter shows as 0.
    for (int order = 0; order < Orders; ++order)
        if (!filled[static_cast<std::size_t>(order)])
            orders += (orders.empty() ? "" : std::string(SimTexts::OrderSeparator)) + std::to_string(order);
    throw std::runtime_error(fmt::format(SimTexts::MissingBattingOrders, EnumToString(team), orders));
}

void RuleChecker::CheckDuplicatePosition(ConfTeamEnum team, const PlayersInGame& playersInGame) {
    for (auto at = playersInGame.begin(); at != playersInGame.end(); ++at) {
        const PlayerInGame& player = at->second;
        // Searches just the entries before at; getting at itself back means that none of them
        // holds the position.
        auto first = std::find_if(playersInGame.begin(), at, [&](const auto& earlier) {
            return earlier.second.PlayingPosition == player.PlayingPosition;
        });
        if (first != at)
            throw std::runtime_error(fmt::format(SimTexts::DuplicatePosition, EnumToString(team),
                                                 EnumToString(player.PlayingPosition), player.playerSim->Name,
                                                 player.playerSim->Pid, first->second.playerSim->Name,
                                                 first->second.playerSim->Pid));
    }
}

void RuleChecker::CheckPitchersAndBattersDuplicate(const std::vector<PlayerPtr>& pitchers,
                                                   const std::vector<PlayerPtr>& batters) {
    // The two lists are checked separately, so a player listed once in both passes.
    CheckUnique(pitchers, SimTexts::DuplicatePitcher);
    CheckUnique(batters, SimTexts::DuplicateBatter);
}

}  // namespace Pellagon::Sim

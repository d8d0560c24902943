#include "sim/RuleChecker.h"

#include <set>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "sim/SimTexts.h"

namespace Pellagon::Sim {
namespace {

void CheckUnique(const std::vector<PlayerPtr>& players, std::string_view format) {
    std::unordered_set<int> ids;
    for (const PlayerPtr& p : players)
        if (!ids.insert(p->Pid).second)
            throw std::runtime_error(fmt::format(fmt::runtime(format), p->Name, p->Pid));
}

}  // namespace

void RuleChecker::CheckBattingOrder(ConfTeamEnum team, const PlayersInGame& playersInGame) {
    std::set<int> missing{0, 1, 2, 3, 4, 5, 6, 7, 8};
    for (const auto& [id, player] : playersInGame)
        missing.erase(player.battingOrder);
    if (missing.empty())
        return;
    std::string orders;
    for (int order : missing)
        orders += (orders.empty() ? "" : std::string(SimTexts::OrderSeparator)) + std::to_string(order);
    throw std::runtime_error(fmt::format(SimTexts::MissingBattingOrders, EnumToString(team), orders));
}

void RuleChecker::CheckDuplicatePosition(ConfTeamEnum team, const PlayersInGame& playersInGame) {
    std::unordered_map<int, const PlayerGameSim*> firstAt;
    for (const auto& [id, player] : playersInGame) {
        auto [it, fresh] = firstAt.emplace(static_cast<int>(player.PlayingPosition), player.playerSim.get());
        if (!fresh)
            throw std::runtime_error(fmt::format(SimTexts::DuplicatePosition, EnumToString(team),
                                                 EnumToString(player.PlayingPosition), player.playerSim->Name,
                                                 player.playerSim->Pid, it->second->Name, it->second->Pid));
    }
}

void RuleChecker::CheckPitchersAndBattersDuplicate(const std::vector<PlayerPtr>& pitchers,
                                                   const std::vector<PlayerPtr>& batters) {
    CheckUnique(pitchers, SimTexts::DuplicatePitcher);
    CheckUnique(batters, SimTexts::DuplicateBatter);
}

}  // namespace Pellagon::Sim

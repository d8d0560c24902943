#include "sim/SimConfig.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string>
#include <unordered_map>

#include "foundation/config/ConfigManger.h"

namespace Pellagon::Sim {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

std::vector<SimConfig::PlayerRow> SimConfig::GetConfPlayerListByTeam(ConfTeamEnum teamCode) {
    static std::mutex lock;
    static std::unordered_map<int, std::vector<PlayerRow>> cache;
    static std::size_t cachedRows = 0;
    std::lock_guard guard(lock);
    const auto* table = ConfigManger::Instance().GetTable<ConfPlayer>();
    if (table == nullptr)
        return {};
    // The cache follows the table: a table loaded or extended later is seen.
    if (table->GetList().size() != cachedRows) {
        cache.clear();
        cachedRows = table->GetList().size();
    }
    auto found = cache.find(static_cast<int>(teamCode));
    if (found != cache.end())
        return found->second;
    std::vector<PlayerRow> players;
    std::string name = EnumToString(teamCode);
    for (const auto& row : table->GetList())
        if (row->TeamCode == name)
            players.push_back(row);
    return cache.emplace(static_cast<int>(teamCode), std::move(players)).first->second;
}

const ConfPlayer* SimConfig::FindPlayer(int id) {
    const auto* table = ConfigManger::Instance().GetTable<ConfPlayer>();
    if (table == nullptr)
        return nullptr;
    auto row = table->GetByID(id);
    return row.get();
}

std::shared_ptr<const ConfPlayStep> SimConfig::GetConfPlayStepById(KeyStepType stepType) {
    const auto* table = ConfigManger::Instance().GetTable<ConfPlayStep>();
    if (table == nullptr)
        return nullptr;
    std::string name = Lower(EnumToString(stepType));
    for (const auto& row : table->GetList())
        if (Lower(row->StepType) == name)
            return row;
    return nullptr;
}

}  // namespace Pellagon::Sim

/*
 * Guards the configuration's queries with a check that the table is loaded, so callers get an
 * empty result instead of querying an absent table.
 */
#include "sim/SimConfig.h"

#include "foundation/config/ConfigManger.h"

namespace Pellagon::Sim {
namespace {

template <class T>
bool Loaded() {
    return ConfigManger::Instance().GetTable<T>() != nullptr;
}

}  // namespace

const std::vector<SimConfig::PlayerRow>& SimConfig::GetConfPlayerListByTeam(ConfTeamEnum teamCode) {
    // Returned by reference, so it must outlive the call; a static does.
    static const std::vector<PlayerRow> none;
    return Loaded<ConfPlayer>() ? ConfigManger::Instance().GetConfPlayerListByTeam(teamCode) : none;
}

const ConfPlayer* SimConfig::FindPlayer(int id) {
    // The raw pointer does not keep the row alive.
    return Loaded<ConfPlayer>() ? ConfigManger::Instance().GetConfPlayerById(id).get() : nullptr;
}

std::shared_ptr<const ConfPlayStep> SimConfig::GetConfPlayStepById(KeyStepType stepType) {
    return Loaded<ConfPlayStep>() ? ConfigManger::Instance().GetConfPlayStepById(stepType) : nullptr;
}

}  // namespace Pellagon::Sim

#include "state/MatchBase.h"

#include <stdexcept>

#include <fmt/format.h>


namespace Pellagon {

const std::shared_ptr<MatchSchedule>& MatchBase::ScheduleAt(int index) const {
    if (index < 0 || index >= ScheduleCount())
        throw std::out_of_range(fmt::format("MatchBase: schedule index {} outside 0..{}", index, ScheduleCount() - 1));
    return _schedules[static_cast<std::size_t>(index)];
}

std::shared_ptr<TeamData> MatchBase::GetTeamData(int teamCode) const {
    for (const auto& team : _teamDatas)
        if (team && team->teamCode == teamCode)
            return team;
    return nullptr;
}

void MatchBase::UpdateTeam(const std::shared_ptr<TeamData>& addTeam) {
    if (auto existing = GetTeamData(addTeam->teamCode))
        existing->Update(addTeam);
    else
        _teamDatas.push_back(addTeam);
}

void AfterLoad(MatchBase& match, std::size_t) {
    std::erase(match._schedules, nullptr);
    std::erase(match._teamDatas, nullptr);
}

}  // namespace Pellagon

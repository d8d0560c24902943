#include "state/TeamData.h"

namespace Pellagon {

std::shared_ptr<ScheduleUnit> TeamData::GetScheduleUnit(int scheduleId) const {
    const std::shared_ptr<ScheduleUnit>* unit = _scheduleUnitDict.Find(scheduleId);
    return unit ? *unit : nullptr;
}

std::shared_ptr<TeamData> TeamData::Clone() const {
    auto copy = std::make_shared<TeamData>(teamCode);
    copy->CurrentRoundScore = CurrentRoundScore;
    copy->gamePlayed = gamePlayed;
    copy->gamePlayedWin = gamePlayedWin;
    copy->gamePlayedLose = gamePlayedLose;
    copy->_playoffRoundDict = _playoffRoundDict;
    return copy;
}

}  // namespace Pellagon

/*
 * Holds one schedule's outcome and derives two things from the schedule it keeps: the competition
 * it belongs to and a line of text with its id and day. Both read the schedule unchecked, so it
 * must not be null.
 */
#include "competitions/BattleResult.h"

#include <fmt/format.h>

#include <stdexcept>

#include "competitions/CompetitionsTexts.h"

namespace Pellagon {

BattleResult::BattleResult(ConfDivisionEnum div, std::shared_ptr<Pellagon::MatchSchedule> scheduleData,
                           std::shared_ptr<Data::BattleData> battleData, Pellagon::BattleExp battleExp, int injureType)
    : EventResult(ConfEventTypeEnum::BattleEvent),
      MatchSchedule(std::move(scheduleData)),
      BattleData(std::move(battleData)),
      InjureType(injureType),
      BattleExp(battleExp),
      Division(div) {
    Pause = true;
}

// The row is looked up on each call; a missing one throws instead of yielding an arbitrary
// competition.
ConfMatchEnum BattleResult::MatchId() const {
    auto row = MatchSchedule->CfgSchedule();
    if (!row)
        throw std::logic_error(fmt::format(CompetitionsTexts::ScheduleWithoutRow, MatchSchedule->scheduleId));
    return static_cast<ConfMatchEnum>(row->MatchId);
}

std::string BattleResult::ToString() const {
    return fmt::format(CompetitionsTexts::BattleResultLine, MatchSchedule->scheduleId, Day);
}

}  // namespace Pellagon

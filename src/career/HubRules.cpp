/*
 * Answers the hub's two questions around a round from the role's state and the dates, keeping no
 * state itself.
 */
#include "career/HubRules.h"

#include "career/GameLogic.h"
#include "state/LoadedRole.h"

namespace Pellagon {
namespace {

constexpr int CalendarAfterDays = 7;

}  // namespace

HubRules::EnergyCheck HubRules::CheckEnergy() {
    return {GameLogic::RoleMgr().GetEnergy(), LoadedRole::NextGameEnergyCost()};
}

HubRules::AfterRound HubRules::Route(GameState outcome, const Date& roundStart, const Date& today) {
    switch (outcome) {
        case GameState::COMMON:
            // Seven days is the first span that shows the calendar: from the 1st, today the 7th
            // gives 8 > 7 and goes straight on, the 8th does not.
            return roundStart.AddDays(CalendarAfterDays) > today ? AfterRound::NextRound
                                                                 : AfterRound::CalendarThenNextRound;
        case GameState::CD_DIAMOND:
        case GameState::CD_COMMON: return AfterRound::CoolDown;
        case GameState::END: return AfterRound::Retire;
        default: return AfterRound::Unexpected;
    }
}

}  // namespace Pellagon

#pragma once

#include <functional>
#include <memory>

#include "competitions/BattleData.h"
#include "competitions/BattleResult.h"
#include "foundation/config/enums/ConfDivisionEnum.h"
#include "state/Date.h"
#include "state/MatchBase.h"
#include "state/MatchSchedule.h"

namespace Pellagon {

// How every kind of competition plays a schedule: the match day plays its games, then the
// after-battle step brings the account's club ranks up to date and, when the role played, rolls
// its injury, adds a pitcher's fatigue and counts its games for the club. Runs on the round's
// worker thread.
class CompetitionPlay {
public:
    // Plays one schedule's games; the match day manager's DoBattle, or a test's script.
    using MatchDay = std::function<std::shared_ptr<BattleResult>(MatchBase&, MatchSchedule&)>;

    // The match day, its result kept as the competition's result of today; with a result, the
    // after-battle step.
    static void DoBattle(MatchBase& match, MatchSchedule& schedule);
    // The division and the schedule are not read.
    static void DoSthAfterBattle(MatchBase& match, ConfDivisionEnum div, const Data::BattleData& battleData,
                                 const MatchSchedule& schedule);
    // The injury roll of today; every roll costs the role 2 points of condition.
    static void CheckInjureAndStatus(const Date& today);

    // The chance of an injury at an age: 1.05^(min(40, age) - 30) / 10.
    static float InjuryRate(int age);
    // The fatigue a pitcher's game adds at an average ability level: level^0.8 * 0.06.
    static float FatigueGain(int avgLevel);

    // Test seam: every schedule is played through the script in place of the match day manager;
    // an empty one puts the manager back. Set it before any round runs.
    static void SetMatchDayForTest(MatchDay matchDay);
};

}  // namespace Pellagon

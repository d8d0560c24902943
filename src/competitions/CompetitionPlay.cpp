/*
 * Plays a schedule and carries its effects over to the account and the role. DoBattle gets a
 * result from the match day manager or a test's script, stores it on the competition and, if there
 * is one, goes on to DoSthAfterBattle. That step updates the club ranks for every result, but
 * touches injury, fatigue and streak only when the player took part.
 */
#include "competitions/CompetitionPlay.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "competitions/BattleManager.h"
#include "competitions/CompetitionsPorts.h"
#include "competitions/CompetitionsTexts.h"
#include "foundation/config/enums/ConfAchvTriggerEnum.h"
#include "foundation/config/enums/PlayerDuty.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/DevData.h"
#include "foundation/util/RandUtil.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "state/LoadedRole.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/StatePorts.h"

namespace Pellagon {
namespace {

// A pitcher tires from this average ability level on, and is told of it from this fatigue on.
constexpr int FatigueFromLevel = 40;
constexpr float FatigueMessageFrom = 5.0f;
// An injury lasts two weeks, and the next roll waits for the cool-down.
constexpr int InjuryDays = 14;
constexpr int InjuryCooldownDays = 80;
constexpr int InjuryRollStatusCost = -2;
constexpr int InjuryAgeCap = 40;
constexpr int InjuryBaseAge = 30;

// A function-local static shared by PlayMatchDay and SetMatchDayForTest; while it is empty it
// tests false and the manager plays.
CompetitionPlay::MatchDay& MatchDayScript() {
    static CompetitionPlay::MatchDay script;
    return script;
}

std::shared_ptr<BattleResult> PlayMatchDay(MatchBase& match, MatchSchedule& schedule) {
    if (const auto& script = MatchDayScript())
        return script(match, schedule);
    return Battle::BattleManager::Instance().DoBattle(match, schedule);
}

// Most wins first, then fewest losses; lines level on both keep their order in the competition.
void UpdateClubRanks(const MatchBase& match) {
    auto account = FastLink::GameData();
    if (!account)
        return;
    // Ranks come from the position in this sorted local list, counted from 1, so level teams still
    // get different ranks. A record of 10-4 ranks above 10-5.
    std::vector<std::shared_ptr<TeamData>> ranked = match.GetTeamDatas();
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        if (a->gamePlayedWin != b->gamePlayedWin)
            return a->gamePlayedWin > b->gamePlayedWin;
        return a->gamePlayedLose < b->gamePlayedLose;
    });
    for (std::size_t i = 0; i < ranked.size(); ++i)
        account->UpdateClubRank(match.MatchId, ranked[i]->teamCode, static_cast<int>(i) + 1, ranked[i]->gamePlayedWin,
                                ranked[i]->gamePlayedLose);
}

void AddPitcherFatigue(Data::RoleData& role, const Data::RoleMiniData& summary, PlayerAbsenceReason absence) {
    int level = StatePorts::AbilityMgr.Get()->GetAvgLevel();
    if (absence == PlayerAbsenceReason::None && level >= FatigueFromLevel &&
        summary.duty == EnumValue(PlayerDuty::PITCHER))
        LoadedRole{"CompetitionPlay"}.ChangeFatigue(CompetitionPlay::FatigueGain(level), "DoBattle");
    // Stands outside the branch above, so a role already at the threshold is reported even when
    // this game added nothing; an existing message of the type prevents a second one.
    if (role.Fatigue >= FatigueMessageFrom &&
        !CompetitionsPorts::Messages.Get()->ExistMsgType(ConfMainMsgTypeEnum::MSG_FATIGUE))
        CompetitionsPorts::Messages.Get()->CreateFatigueMessage(true);
}

}  // namespace

void CompetitionPlay::DoBattle(MatchBase& match, MatchSchedule& schedule) {
    std::shared_ptr<BattleResult> result = PlayMatchDay(match, schedule);
    BaseDebug::Log(fmt::format(CompetitionsTexts::LogMatchDayPlayed, EnumToString(match.MatchId), match.Stage,
                               match.Division, schedule.scheduleId,
                               result ? result->ToString() : std::string(CompetitionsTexts::NoResult)));
    // Stored even when null, so an earlier result does not remain as today's.
    match.TodayBattleResult = result;
    if (result)
        DoSthAfterBattle(match, static_cast<ConfDivisionEnum>(match.Division), *result->BattleData, schedule);
}

void CompetitionPlay::DoSthAfterBattle(MatchBase& match, ConfDivisionEnum, const Data::BattleData& battleData,
                                       const MatchSchedule&) {
    UpdateClubRanks(match);
    if (!battleData.HasPlayer())
        return;
    auto role = FastLink::RoleData();
    auto summary = FastLink::RoleMiniData();
    Date today = FastLink::Today();
    // The cool-down day itself is still excluded: after an injury on day 0 the next roll can come
    // on day 81. The developer switch skips both conditions.
    if (DevData::injuryRate100 || (role->InjuredCd < today && !summary->IsInjured()))
        CheckInjureAndStatus(today);
    // Uses the absence recorded with the game, so an injury rolled just above does not cancel the
    // fatigue of having played it.
    AddPitcherFatigue(*role, *summary, battleData.absenceReason);
    // Has to come before the progress update, which reports the new streak.
    role->AddClubStreak();
    StatePorts::AchvMgr.Get()->UpdateProgress(ConfAchvTriggerEnum::KEEP_CLUB_MATCH, role->ClubStreak, true);
}

void CompetitionPlay::CheckInjureAndStatus(const Date& today) {
    auto role = FastLink::RoleData();
    auto summary = FastLink::RoleMiniData();
    bool alwaysInjured = DevData::injuryRate100;
    float rate = alwaysInjured ? 1.0f : InjuryRate(summary->age);
    float roll = static_cast<float>(RandUtil::Range(0, 100)) / 100.0f;
    BaseDebug::Log(fmt::format(CompetitionsTexts::LogInjuryRoll, summary->age, rate, roll, alwaysInjured));
    // Rolls come in steps of 0.01 and the comparison is strict: at age 30 the rate is 0.1, so 0.00
    // to 0.09 injure and 0.10 does not.
    if (rate > roll) {
        role->SetInjureCd(today.AddDays(InjuryCooldownDays));
        summary->SetInjuryed(today.AddDays(InjuryDays));
        if (!CompetitionsPorts::Messages.Get()->ExistMsgType(ConfMainMsgTypeEnum::MSG_INJURY))
            CompetitionsPorts::Messages.Get()->CreateInjuryMessage(1);
    }
    // Charged after either outcome, not just after an injury.
    LoadedRole{"CompetitionPlay"}.ChangeStatus(InjuryRollStatusCost, "InjuryRoll");
}

// Age 20 gives about 0.061, age 30 gives 0.1, and from 40 on the cap holds it at about 0.163.
// There is no lower cap on age.
float CompetitionPlay::InjuryRate(int age) {
    double power = std::pow(1.05, std::min(InjuryAgeCap, age) - InjuryBaseAge);
    return static_cast<float>(power) * 0.1f;
}

// Grows more slowly than the level: 40 gives about 1.15 and 100 about 2.39.
float CompetitionPlay::FatigueGain(int avgLevel) {
    return std::pow(static_cast<float>(avgLevel), 0.8f) * 0.06f;
}

void CompetitionPlay::SetMatchDayForTest(MatchDay matchDay) { MatchDayScript() = std::move(matchDay); }

}  // namespace Pellagon

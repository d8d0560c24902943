/*
 * Plays a round as a run of single days and publishes its outcome for another thread to read.
 * Retirement and the season cool-down can end it before any day is played; otherwise promotion,
 * the choice of length, the day loop and the closing checks follow in that order. The length and
 * the timeline both depend on the loaded role's records, so these must be up to date first. The
 * cache of timeline entries lives in the manager and shrinks as age-bound entries fire.
 */
#include "career/RoundManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <stdexcept>

#include "career/CareerTexts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfEvent.h"
#include "foundation/config/records/ConfMatchCD.h"
#include "foundation/config/records/ConfTimeline.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/util/TimeUtils.h"
#include "platform/ActionScope.h"
#include "state/DayEventResults.h"
#include "state/FastLink.h"
#include "state/LoadedRole.h"
#include "state/GameData.h"
#include "state/RoleData.h"
#include "state/RoleDataExtensions.h"
#include "state/RoleMiniData.h"

namespace Pellagon {
namespace {

constexpr int FirstRoundDays = 13;
constexpr int QuietRoundDays = 28;
constexpr int RoundDays = 7;
constexpr int Monday = 1;
constexpr int March = 3;
constexpr int OffSeasonMonths[] = {10, 11, 12, 1, 2};

std::mutex stepsMutex;
std::shared_ptr<RoundSteps> substituteSteps;

constexpr LoadedRole Loaded{"RoundManager"};


// Whole seconds from now to the end, cut toward zero; an end far ahead (an edited save) gives the
// largest int.
int SecondsLeft(DateTime now, DateTime end) {
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(end - now).count();
    return static_cast<int>(std::min<std::int64_t>(seconds, INT_MAX));
}

}  // namespace

void GameLogic::RoundManager::UseSteps(std::shared_ptr<RoundSteps> steps) {
    std::lock_guard lock(stepsMutex);
    substituteSteps = std::move(steps);
}

std::shared_ptr<RoundSteps> GameLogic::RoundManager::Steps() {
    std::lock_guard lock(stepsMutex);
    return substituteSteps ? substituteSteps : RoundSteps::Game();
}

void GameLogic::RoundManager::Next(ConfMatchEnum, bool save) noexcept {
    // Starts as ERROR and changes only after End has returned, so an exception from the days or
    // from the saving leaves the failure in place.
    GameState outcome = GameState::ERROR;
    try {
        // The round is one action: what it marks is written once, as one set, when it ends.
        Platform::ActionScope round;
        GameState played = Play(save);
        // A round whose saves fail is a failed round, never one taken for done.
        round.End();
        outcome = played;
    } catch (const std::exception& error) {
        BaseDebug::LogException(error);
    } catch (...) {
        BaseDebug::LogError(CareerTexts::LogRoundUnknownFailure);
    }
    // Last of all: the main thread reads every change of the round once it sees this.
    nextResult.store(outcome, std::memory_order_release);
}

GameState GameLogic::RoundManager::Play(bool save) {
    Data::RoleMiniData& summary = Loaded.Summary("Next");
    Data::RoleData& role = Loaded.Role("Next");
    if (summary.isRetire)
        return GameState::END;
    int lefttime = 0;
    GameState coolDown = CheckSeasonCD(lefttime);
    if (coolDown == GameState::CD_DIAMOND || coolDown == GameState::CD_COMMON) {
        // CheckSeasonCD may just have stored the end of the wait, so the career file is marked
        // although no day was played.
        if (save)
            Data::RoleDataExtensions::MarkDirty(role);
        return coolDown;
    }

    // Promotion comes before DaysOfRound because the search for a quiet span reads the role's
    // league.
    GameLogic::RoleMgr().TryDoPotentialData();
    Data::DayEventResults& results = *FastLink::Result();
    results.Reset();
    std::shared_ptr<RoundSteps> steps = Steps();
    steps->ClearTodayBattleData();
    int days = DaysOfRound();
    Date start = FastLink::Today();
    FastLink::GameData()->TryApplyNextDayReset();
    // The flags are read between days, so the day that sets one is still finished, with its salary
    // and upkeep. A 7-day round with a game on day 3 stops there, and played below becomes 3.
    for (int day = 1; day <= days && !results.Pause && !results.HasBattle; ++day)
        PlayDay(*steps);

    int played = static_cast<int>(std::chrono::duration_cast<std::chrono::days>(FastLink::Today() - start).count());
    steps->RemoveExpiredMessages();
    steps->CheckUserChoose();
    steps->CheckTrain(FastLink::Today(), played);
    GameLogic::ContractMgr().CheckContract();
    if (save)
        FastLink::MarkAllDirty();
    return GameState::COMMON;
}

int GameLogic::RoundManager::DaysOfRound() {
    if (FastLink::Today() == Loaded.Role("Next").birthDate)
        return FirstRoundDays;
    return CanSpan28Days() ? QuietRoundDays : RoundDays;
}

// The date and age move first, since the timeline lookup, the Monday test and the upkeep read the
// new date.
void GameLogic::RoundManager::PlayDay(RoundSteps& steps) {
    IRoleManager& roles = GameLogic::RoleMgr();
    roles.AddGameDay(1);
    FastLink::Result()->AddDay();
    steps.CheckTodayBattle();
    for (const auto& entry : GetTodayTimeLines())
        FireTimeline(steps, *entry);
    if (FastLink::Today().DayOfWeek() == Monday)
        roles.WeeklyRefresh();
    roles.DailyRefresh();
}

// An entry with event id 0 is logged and skipped, while an unknown event or a failing one throws
// and so ends the whole round as ERROR.
void GameLogic::RoundManager::FireTimeline(RoundSteps& steps, const ConfTimeline& entry) {
    if (entry.EventId == 0) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogTimelineWithoutEvent, entry.Id));
        return;
    }
    auto event = ConfigManger::Instance().GetEventById(entry.EventId);
    if (!event)
        throw std::invalid_argument(fmt::format(CareerTexts::TimelineEventMissing, entry.Id, entry.EventId));
    try {
        steps.TrigEvent(event);
    } catch (const std::exception& error) {
        // The round's log then names the row to mend, whatever the processor tripped over.
        throw std::runtime_error(
            fmt::format(CareerTexts::TimelineEventFailed, entry.Id, event->Id, event->EventTypeId, error.what()));
    }
}

GameState GameLogic::RoundManager::CheckSeasonCD(int& lefttime) {
    lefttime = 0;
    int age = Loaded.Summary("CheckSeasonCD").age;
    auto row = ConfigManger::Instance().GetConfMatchCDByAge(age);
    if (!row) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogAgeWithoutCoolDown, age));
        return GameState::COMMON;
    }
    Data::RoleData& role = Loaded.Role("CheckSeasonCD");
    DateTime now = TimeUtils::UTCNowByStartup();
    std::optional<DateTime> end = role.TryGetAgeCd(age);
    if (!end) {
        // The first check at an age starts its wait and stores the end; later checks reuse it.
        // With CdTime 3600 the first call leaves 3600 seconds, one 600 seconds later leaves 3000,
        // and from 3600 on play is open. A CdTime of 0 opens at once.
        end = now + std::chrono::seconds(row->CdTime);
        role.SetAgeCd(age, *end);
    }
    if (now >= *end)
        return GameState::COMMON;
    lefttime = SecondsLeft(now, *end);
    return row->CanClear ? GameState::CD_DIAMOND : GameState::CD_COMMON;
}

bool GameLogic::RoundManager::CanSpan28Days() {
    Date today = FastLink::Today();
    if (std::ranges::find(OffSeasonMonths, today.Month()) == std::end(OffSeasonMonths))
        return false;
    // 31 January plus 28 days is 28 February and passes; 5 February lands in March and is refused.
    if (today.AddDays(QuietRoundDays).Month() == March)
        return false;
    int league = EnumValue(Loaded.Summary("CanSpan28Days").leagueLevel);
    ConfigManger& config = ConfigManger::Instance();
    for (const auto& entry : config.GetAllTimeline()) {
        auto event = config.GetEventById(entry->EventId);
        if (!event || event->MatchId != league)
            continue;
        // Offsets 0 to 28 test 29 dates, so an entry on today itself also rules the long round
        // out.
        for (int offset = 0; offset <= QuietRoundDays; ++offset)
            if (today.AddDays(offset).SameMonthDay(entry->Month, entry->Day))
                return false;
    }
    return true;
}

void GameLogic::RoundManager::InitTimeLineCache() {
    // Replaces any earlier cache, so a second call brings back age-bound entries that had already
    // fired.
    timelineEvnets.emplace();
    for (const auto& entry : ConfigManger::Instance().GetAllTimeline())
        if (!entry->Invalid)
            timelineEvnets->push_back(entry);
}

std::vector<ConfRow<ConfTimeline>> GameLogic::RoundManager::GetTodayTimeLines() {
    if (!timelineEvnets)
        InitTimeLineCache();
    Date today = FastLink::Today();
    int age = Loaded.Summary("GetTodayTimeLines").age;
    std::vector<ConfRow<ConfTimeline>> due;
    for (const auto& entry : *timelineEvnets)
        if (today.SameMonthDay(entry->Month, entry->Day) && (entry->Age <= 0 || entry->Age == age))
            due.push_back(entry);
    // Runs after the collection, because it drops just those age-bound entries that are about to
    // be returned. An entry with Age 20 is returned on its day at 20 and then dropped; one with
    // Age 0 stays and comes back each year.
    std::erase_if(*timelineEvnets, [&](const ConfRow<ConfTimeline>& entry) {
        return entry->Age > 0 && std::ranges::find(due, entry) != due.end();
    });
    return due;
}

}  // namespace Pellagon

/*
 * Moves a loaded career forward for the developer panel: through the configured timeline, a
 * regular season or a CLB run, to the next league, to the next year, or to a national tournament's
 * invitation. Every press handler first checks that a role is loaded. The two season runs are
 * coroutines on the panel, and running_ holds the one in progress, so a second is refused until it
 * is cleared. The other jumps do their work within the press. FastLink::Today follows the role's
 * date, so the date has to be set before the steps that read it.
 */
#include "devtools/DevJumps.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "career/GameLogic.h"
#include "career/IContractManager.h"
#include "career/popups/PopProperties.h"
#include "career/popups/RoundController.h"
#include "devtools/DevToolsTexts.h"
#include "devtools/DevUI.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfEvent.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/config/records/ConfTimeline.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/util/TimeUtils.h"
#include "foundation/util/Utility.h"
#include "state/ContractData.h"
#include "state/FastLink.h"
#include "career/ISeasonManager.h"
#include "state/MatchBase.h"
#include "state/MatchData.h"
#include "state/RoleData.h"
#include "state/RoleDataExtensions.h"
#include "state/RoleMiniData.h"
#include "state/RoleMiniDataExtensions.h"
#include "state/rules/GameUtil.h"
#include "ui/screens/events/season/CalendarUI.h"
#include "ui/screens/flow/season/MatchStartBannerUI.h"
#include "ui/screens/flow/windows/WaitingUI.h"
#include "ui/screens/flow/windows/WatingUIProperties.h"
#include "ui/shell/UIController.h"
#include "ui/shell/dialogs/PopPanelProperties.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {

namespace T = DevToolsTexts;

namespace {

// Both records are needed, since the jumps read the role and its summary without further checks.
// The button name tells the log which press was refused.
bool RoleLoaded(std::string_view button) {
    if (FastLink::RoleData() && FastLink::RoleMiniData())
        return true;
    BaseDebug::LogError(fmt::format(T::LogNoRole, button));
    return false;
}

// Whole hours are divided by 24, so a part of a day survives: 36 hours give 1.5. The result is
// negative when to lies before from.
float DaysBetween(const Date& from, const Date& to) {
    return static_cast<float>(std::chrono::duration_cast<std::chrono::hours>(to - from).count()) / 24.0f;
}

}  // namespace

bool DevJumps::HasInitMatch(ConfMatchEnum matchId, MatchStage stage) {
    const auto matches = FastLink::RoleData()->matchData().GetMatchList(matchId);
    return std::any_of(matches.begin(), matches.end(),
                       [stage](const std::shared_ptr<MatchBase>& match) { return match->Stage == static_cast<int>(stage); });
}

// Stops a jump in progress and frees the slot for the next one; with none running it changes
// nothing.
void DevJumps::Forget() {
    if (running_)
        panel_.StopRoutine(*running_);
    running_.reset();
}

// Only one routine may run, as both change the role's date and play its matches. The routine
// itself must reset running_ on every way out, or later starts would be refused.
bool DevJumps::StartRoutine(std::string_view button, Platform::Routine routine) {
    if (running_) {
        BaseDebug::LogWarning(fmt::format(T::LogJumpRunning, button));
        return false;
    }
    running_ = panel_.StartRoutine(std::move(routine));
    return true;
}

// The cursor walks the configured timeline, not the role: the chain shows the week's events.
void DevJumps::TimelineStep() {
    if (!RoleLoaded("nextRoundBtn"))
        return;
    // A reference, so the assignment at the end moves the panel's own cursor.
    Date& start = panel_.startDate;
    ConfRows<ConfTimeline> rows = ConfigManger::Instance().GetTimelineIn7Days(start.Year(), start.Month(), start.Day(), 7);
    if (rows.empty()) {
        panel_.nowDay = start.AddDays(7);
    } else {
        // Rows are ordered by month and then day, so the front row gives the date to stop at. The
        // stable sort keeps events of the same day in their configured order.
        std::stable_sort(rows.begin(), rows.end(), [](const ConfRow<ConfTimeline>& a, const ConfRow<ConfTimeline>& b) {
            return a->Month != b->Month ? a->Month < b->Month : a->Day < b->Day;
        });
        panel_.nowDay = Date(start.Year(), rows.front()->Month, rows.front()->Day);
        std::vector<ConfTimeline> forced;
        forced.reserve(rows.size());
        for (const ConfRow<ConfTimeline>& row : rows)
            forced.push_back(*row);
        RoundController::Instance().TrigTimelineForDebug(forced);
    }
    // The calendar appears only when the step covers at least seven days. From 1 March an empty
    // week leads to 8 March and shows it, with the next round started from its callback; an event
    // on 4 March goes to the next round directly.
    if (!(start.AddDays(7) > panel_.nowDay))
        UIController::Instance().ShowPanel<CalendarUI>(std::make_shared<CalendarUIProperties>(
            start, panel_.nowDay, [] { RoundController::Instance().GotoNextRound(ConfMatchEnum::CLB); }));
    else
        RoundController::Instance().GotoNextRound(ConfMatchEnum::CLB);
    // Moved last, because the comparison and the calendar above need the old start date.
    start = panel_.nowDay;
    panel_.dateText->SetText(TimeUtils::FormatMMDDForUI(start.Month(), start.Day()));
}

void DevJumps::StartRegularJump(bool half) {
    const std::string_view button = half ? "jumpHalfBtn" : "jumpPlayoffBtn";
    if (!RoleLoaded(button))
        return;
    // StartRoutine refuses a second run too, but checking here keeps a press during a run from
    // reaching the season lookup and its tip.
    if (Running()) {
        BaseDebug::LogWarning(fmt::format(T::LogJumpRunning, button));
        return;
    }
    const auto summary = FastLink::RoleMiniData();
    if (FastLink::RoleData()->matchData().GetMatchesByMatchStage(summary->matchId, static_cast<int>(MatchStage::REGULAR)).empty()) {
        UIUtil::ShowTip(T::TipNoRegularSeason);
        return;
    }
    StartRoutine(button, PlayRegular(half));
}

// One schedule per frame, so that the waiting screen keeps drawing.
Platform::Routine DevJumps::PlayRegular(bool half) {
    UIController& ui = UIController::Instance();
    ui.ShowPanel<WaitingUI>(std::make_shared<WatingUIProperties>(-1));
    const auto role = FastLink::RoleData();
    const auto matches =
        role->matchData().GetMatchesByMatchStage(FastLink::RoleMiniData()->matchId, static_cast<int>(MatchStage::REGULAR));
    for (const std::shared_ptr<MatchBase>& match : matches) {
        const int count = match->ScheduleCount();
        // The schedule at stop is not played. With 10 schedules a half jump stops at index 4 and
        // plays 0 to 3, while a full jump stops at 9 and leaves the last one open. With a single
        // schedule neither plays anything.
        const int stop = half ? count / 2 - 1 : count - 1;
        for (int i = 0; i < count; ++i) {
            const std::shared_ptr<MatchSchedule> schedule = match->ScheduleAt(i);
            // Ended schedules are passed over, so a season already under way continues from its
            // first open one.
            if (schedule->state == MatchScheduleState::END)
                continue;
            // An ended schedule at the stop never lets the walk run past it.
            if (i >= stop)
                break;
            match->DoBattle(*schedule);
            // The date follows each battle, so today ends on the start date of the last schedule
            // played.
            role->SetToday(schedule->startDate);
            co_await Platform::NextFrame{};
        }
    }
    role->ZeroFreeExp();
    UIUtil::ShowTip(fmt::format(fmt::runtime(half ? T::TipHalfDone : T::TipPlayoffDone), FastLink::Today().ToShortString()));
    ui.HidePanel<WaitingUI>();
    ActionManager::Main::RefreshMainUI.Raise();
    // Saving is requested once, after all battles and the experience reset, not per schedule.
    FastLink::MarkAllDirty();
    // Cleared before the panel is hidden, so that a Forget from then on finds no routine to stop.
    running_.reset();
    ui.HidePanel<DevUI>();
}

void DevJumps::RunCLB() {
    if (!RoleLoaded("cLBPlayoffBtn"))
        return;
    StartRoutine("cLBPlayoffBtn", HandleCLBPlayoffClick());
}

// The season starts on the current date, so a caller that wants another day must set it first, as
// the CLB run does.
void DevJumps::StartMatchSeason(ConfMatchEnum matchId, MatchStage stage) {
    GameLogic::SeasonMgr().SeasonStart(FastLink::Today(), matchId, stage);
    UIController::Instance().ShowPanel<MatchStartBannerUI>(
        PopPanelProperties::Wrap(std::make_shared<MatchStartBannerUIProperties>(EnumValue(matchId), static_cast<int>(stage))));
}

// Clamping lets callers pass a ratio above 1. Rounding down keeps the text at 99 until the value
// really reaches 1: 0.999 shows 99.
void DevJumps::ShowProgress(float value) {
    const float shown = std::clamp(value, 0.0f, 1.0f);
    panel_.progressSlider->SetValue(shown);
    panel_.progressText->SetText(Utility::SafeFormat(T::ProgressFormat, static_cast<int>(std::floor(shown * 100.0f))));
}

// One calendar day each 0.1 s through the running schedules; saves nothing.
Platform::Routine DevJumps::HandleCLBPlayoffClick() {
    const auto role = FastLink::RoleData();
    if (!HasInitMatch(ConfMatchEnum::CLB, MatchStage::REGULAR)) {
        ConfigManger& config = ConfigManger::Instance();
        const ConfRow<ConfEvent> event = config.GetEventByMatchAndType(
            ConfEventTypeEnum::LeagueStart, EnumValue(ConfMatchEnum::CLB), static_cast<int>(MatchStage::REGULAR));
        // A missing event and a missing timeline row share one error path; the log key then
        // carries the event's id, or 0 when there is no event.
        const ConfRow<ConfTimeline> start = event ? config.GetTimelineByEventId(event->Id) : nullptr;
        if (!start) {
            BaseDebug::LogError(fmt::format(T::LogMissingRow, "cLBPlayoffBtn", "ConfTimeline",
                                            fmt::format(T::CLBStartEventKey, event ? event->Id : 0)));
            // An early exit must free the slot as well, or this button and the season jumps would
            // stay blocked.
            running_.reset();
            co_return;
        }
        role->SetToday(Date(FastLink::Today().Year(), start->Month, start->Day));
        StartMatchSeason(ConfMatchEnum::CLB, MatchStage::REGULAR);
    }
    co_await Platform::WaitSeconds{0.3};
    // This local list of shared pointers keeps the matches alive while the routine is suspended
    // between days.
    const auto matches = role->matchData().GetPlayingMatches();
    Date earliest;
    Date latest;
    // any_of stops at the first match that reports a range, and that call has filled earliest and
    // latest.
    const bool found = std::any_of(matches.begin(), matches.end(), [&](const std::shared_ptr<MatchBase>& match) {
        return match->GetMatchingMinMaxDate(earliest, latest);
    });
    if (!found) {
        UIUtil::ShowTip(T::TipNoPlayingSchedule);
        running_.reset();
        co_return;
    }
    // The loop moves the date before it plays, so it must start one day early for the earliest
    // schedule to be reached.
    if (FastLink::Today() < earliest)
        role->SetToday(earliest.Yesterday());
    panel_.progress->SetActive(true);
    ShowProgress(0);
    const float toPlay = DaysBetween(FastLink::Today(), latest);
    int played = 0;
    // With today on 9 May and the latest schedule on 12 May, toPlay is 3. The loop plays 10, 11
    // and 12 May and runs once more for 13 May, which ends it; the ratio of 4/3 is then clamped by
    // ShowProgress.
    while (!(FastLink::Today() > latest)) {
        role->UpdateToday(1);
        for (const std::shared_ptr<MatchBase>& match : matches)
            if (const auto schedule = match->PickMatchingSchedule(FastLink::Today()))
                match->DoBattle(*schedule);
        ++played;
        // toPlay is 0 when today is already the latest date, so that case shows a full bar instead
        // of dividing by zero.
        ShowProgress(toPlay > 0 ? static_cast<float>(played) / toPlay : 1.0f);
        co_await Platform::WaitSeconds{0.1};
    }
    panel_.progress->SetActive(false);
    running_.reset();
    UIController::Instance().HidePanel<DevUI>();
    UIUtil::ShowTip(T::TipCLBRunDone);
}

void DevJumps::JumpNextLeague() {
    if (!RoleLoaded("jumpNextLeagueBtn"))
        return;
    const auto role = FastLink::RoleData();
    const auto summary = FastLink::RoleMiniData();
    // A copy of the old league: SetLeagueLevel changes the summary below, but the old league's
    // matches still have to be cleared near the end.
    const ConfMatchEnum league = summary->leagueLevel;
    if (league == ConfMatchEnum::MPB) {
        UIUtil::ShowTip(T::TipAlreadyMPB);
        return;
    }
    if (league != ConfMatchEnum::MiPB && league != ConfMatchEnum::CLB) {
        BaseDebug::LogError(fmt::format(T::LogUnknownNextLeague, EnumValue(league)));
        return;
    }
    const bool toMPB = league == ConfMatchEnum::MiPB;
    const ConfMatchEnum next = toMPB ? ConfMatchEnum::MPB : ConfMatchEnum::MiPB;
    const ConfRows<ConfTeam> clubs = toMPB ? ConfigManger::Instance().GetMPBTeams() : ConfigManger::Instance().GetMiPBTeams();
    // Checked before anything is changed, so a missing club list leaves the career as it was.
    if (clubs.empty()) {
        BaseDebug::LogError(fmt::format(T::LogMissingRow, "jumpNextLeagueBtn", "ConfTeam", EnumValue(next)));
        return;
    }
    const int club = clubs.front()->Id;
    summary->SetLeagueLevel(next);
    summary->SetMatchId(next);
    // The club change is dated with the old today, so it comes before the date jump. From 10
    // August 2030 the club is set on that day, and the league year entered below is 2031.
    summary->SetClubId(club, FastLink::Today());
    role->SetToday(Date(FastLink::Today().Year() + 1, 2, 1));
    // The two leagues enter the club and the league's year in the order the game always has.
    if (toMPB) {
        role->EnterClub(club);
        role->EnterLeagueYear(next, FastLink::Today().Year());
    } else {
        role->EnterLeagueYear(next, FastLink::Today().Year());
        role->EnterClub(club);
    }
    // Wrapped in a lambda because the two leagues need it at different points: before the old
    // matches are cleared for MPB, after the tip for MiPB. The contract is set to RUNNING before
    // the role receives it.
    auto contract = [club] {
        auto made = GameLogic::ContractMgr().CreateDebugContract(Data::ContractTypeEnum::InvitingContract, club, 1);
        made->State = Data::ContractState::RUNNING;
        FastLink::RoleData()->SetNewContractData(made);
    };
    if (toMPB)
        contract();
    role->matchData().ClearMatches(league);
    UIUtil::ShowTip(toMPB ? T::TipToMPB : T::TipToMiPB);
    if (!toMPB)
        contract();
    Data::RoleMiniDataExtensions::MarkDirty(*summary);
    Data::RoleDataExtensions::MarkDirty(*role);
    ActionManager::Main::RefreshMainUI.Raise();
}

void DevJumps::AddAge() {
    if (!RoleLoaded("addAgeBtn"))
        return;
    const auto role = FastLink::RoleData();
    const auto summary = FastLink::RoleMiniData();
    summary->SetAge(summary->age + 1);
    // The date goes to 1 January of the next year whatever the current day, so one press may skip
    // a few days or almost a whole year.
    role->SetToday(Date(FastLink::Today().Year() + 1, 1, 1));
    Data::RoleMiniDataExtensions::MarkDirty(*summary);
    Data::RoleDataExtensions::MarkDirty(*role);
    ActionManager::Main::RefreshMainUI.Raise();
    UIUtil::ShowTip(fmt::format(T::TipAge, summary->age));
}

// Gives the next year divisible by 4, and nothing when the year already is one: 2025 leaves 1 and
// gives 2025 + 4 - 1 = 2028.
std::optional<int> DevJumps::CbcTargetYear(int year) {
    const int r = year % 4;
    if (r == 0)
        return std::nullopt;
    return year + 4 - r;
}

// A year that leaves 2 when divided by 4 is already a target and gives nothing. Otherwise the
// result leaves 2 as well: 2027 leaves 3 and gives 2027 + 6 - 3 = 2030.
std::optional<int> DevJumps::WbcTargetYear(int year) {
    const int r = year % 4;
    if (r == 2)
        return std::nullopt;
    return year + 6 - r;
}

// January steps back to December of the year before. A day the shorter month lacks becomes its
// last day, with a warning that names the day asked for: 31 March 2027 gives 28 February 2027.
Date DevJumps::MonthBefore(int year, int month, int day) {
    if (month == 1) {
        --year;
        month = 12;
    } else {
        --month;
    }
    const int last = Date::DaysInMonth(year, month);
    if (day > last) {
        BaseDebug::LogWarning(fmt::format(T::LogMonthWithoutDay, year, month, day));
        day = last;
    }
    return Date(year, month, day);
}

void DevJumps::JumpCbcYear() {
    if (!RoleLoaded("jumpCbcYearBtn"))
        return;
    // The row, the league and the year are all checked before the date changes, so a refused jump
    // leaves the role untouched.
    const ConfRow<ConfTimeline> invite = GameUtil::GetTimelineByEvent(ConfEventTypeEnum::NationalInvite);
    if (!invite) {
        BaseDebug::LogError(fmt::format(T::LogMissingRow, "jumpCbcYearBtn", "ConfTimeline", EnumValue(ConfEventTypeEnum::NationalInvite)));
        return;
    }
    if (FastLink::RoleMiniData()->leagueLevel != ConfMatchEnum::MPB) {
        UIUtil::ShowTip(T::TipNationalOnlyMPB);
        return;
    }
    const std::optional<int> target = CbcTargetYear(FastLink::Today().Year());
    if (!target) {
        UIUtil::ShowTip(T::TipCbcYear);
        return;
    }
    // Lands two weeks ahead of the invitation: for 10 March 2028 that is 25 February 2028. The
    // target year is passed separately, since an invitation on 5 January would put the date in
    // December of the year before.
    SetDateAndSave(Date(*target, invite->Month, invite->Day).AddDays(-14), *target, false);
}

void DevJumps::JumpWbcYear() {
    if (!RoleLoaded("jumpWbcYearBtn"))
        return;
    const ConfRow<ConfTimeline> invite = GameUtil::GetTimelineByEvent(ConfEventTypeEnum::NationalInvite);
    if (!invite) {
        BaseDebug::LogError(fmt::format(T::LogMissingRow, "jumpWbcYearBtn", "ConfTimeline", EnumValue(ConfEventTypeEnum::NationalInvite)));
        return;
    }
    if (FastLink::RoleMiniData()->leagueLevel != ConfMatchEnum::MPB) {
        UIUtil::ShowTip(T::TipNationalOnlyMPB);
        return;
    }
    const std::optional<int> target = WbcTargetYear(FastLink::Today().Year());
    if (!target) {
        UIUtil::ShowTip(T::TipWbcYear);
        return;
    }
    // Goes back a calendar month rather than 14 days, and asks for the main screen to be
    // refreshed, which the CBC jump does not.
    SetDateAndSave(MonthBefore(*target, invite->Month, invite->Day), *target, true);
}

// Only the role is marked for saving, as these jumps change nothing in the summary. The tip pairs
// the tournament's year with the month and day landed on.
void DevJumps::SetDateAndSave(const Date& date, int targetYear, bool refresh) {
    const auto role = FastLink::RoleData();
    role->SetToday(date);
    Data::RoleDataExtensions::MarkDirty(*role);
    if (refresh)
        ActionManager::Main::RefreshMainUI.Raise();
    UIUtil::ShowTip(fmt::format(T::TipNationalJump, targetYear, date.Month(), date.Day()));
}

}  // namespace Pellagon

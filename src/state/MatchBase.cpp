/*
 * Runs the life of one competition: StartSeason creates dated schedules, PickMatchingSchedule
 * finds the one for a day, DoBattle hands it to the MatchKinds port, and EndSeason plays the rest
 * and closes the competition. The list of schedules is shared by nearly all of this and must stay
 * sorted by start date, because the search by day stops at the first later one. Club lines are
 * found by team code, one line per club, and feed the scores and standings. After a load,
 * AfterLoad removes null entries, which the loops here do not test for, and SavedFaults compares
 * the rest with the configuration.
 */
#include "state/MatchBase.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfSchedule.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/core/BaseDebug.h"
#include "state/FastLink.h"
#include "state/RoleMiniData.h"
#include "state/StatePorts.h"
#include "state/StateTexts.h"
#include "state/rules/TeamUtil.h"

namespace Pellagon {
namespace {

constexpr int RegularStage = static_cast<int>(MatchStage::REGULAR);
// EndSeason plays out what is left for at most this many days.
constexpr int EndSeasonDays = 365;

bool IsRegularSchedule(const MatchSchedule& schedule) {
    ConfRow<ConfSchedule> row = schedule.CfgSchedule();
    // A schedule whose row is gone counts as not regular, so it neither holds up IsRegularEnd nor
    // enters the half-season count.
    return row && row->Stage == RegularStage;
}

bool IsEnded(const MatchSchedule& schedule) { return schedule.state == MatchScheduleState::END; }

bool IsCompetitionState(MatchScheduleState state) {
    // The raw 0 is accepted because a competition holds it until it starts.
    return static_cast<int>(state) == 0 || state == MatchScheduleState::PLAYING || state == MatchScheduleState::END;
}

bool IsScheduleState(MatchScheduleState state) {
    return state == MatchScheduleState::INIT || state == MatchScheduleState::PLAYING || state == MatchScheduleState::END;
}

// The configured day of each row, or, for a row on today or on a day taken already, the first
// free day after it.
std::vector<Date> ScheduleDays(const ConfigManger::Rows<ConfSchedule>& rows, const Date& today,
                               std::set<Date> taken) {
    std::vector<Date> days(rows.size());
    std::vector<bool> placed(rows.size(), false);
    // Rows that can have their own day get it first, so a row that must move cannot push another
    // off its configured day. Offsets 0, 1, 1 give the second row day 1 here; the next loop then
    // puts the first row on day 2 and the third on day 3.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Date day = today.AddDays(rows[i]->DaySinceStart);
        // The offset is tested before the insert, so a row on today or earlier does not mark that
        // day as taken.
        if (rows[i]->DaySinceStart >= 1 && taken.insert(day).second) {
            days[i] = day;
            placed[i] = true;
        }
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (placed[i])
            continue;
        // An offset below 1 starts its search at tomorrow.
        Date day = today.AddDays(std::max(rows[i]->DaySinceStart, 1));
        while (!taken.insert(day).second)
            day = day.AddDays(1);
        days[i] = day;
    }
    return days;
}

}  // namespace

std::vector<TeamVs> MatchBase::GetBattleTeams(const MatchSchedule& schedule) const {
    ConfRow<ConfSchedule> row = schedule.CfgSchedule();
    if (!row || !row->RoundMatchups)
        return {};
    // The rules throw these two for a matchup they cannot resolve: a slot that is no number, or
    // one without a club.
    auto unresolved = [&](const std::exception& error) {
        BaseDebug::LogError(fmt::format(StateTexts::LogMatchupUnresolved, row->Id, EnumToString(MatchId), Division,
                                        error.what()));
        return std::vector<TeamVs>{};
    };
    // Only these two exception types become an empty list; any other passes through to the caller.
    try {
        return TeamUtil::GenerateDivisionMatchups(MatchId, Division, *row->RoundMatchups);
    } catch (const std::invalid_argument& error) {
        return unresolved(error);
    } catch (const std::out_of_range& error) {
        return unresolved(error);
    }
}

std::vector<TeamVsRoundData> MatchBase::GetTeamRoundScoreList(const MatchSchedule& schedule) const {
    std::vector<TeamVsRoundData> scores;
    for (const TeamVs& vs : GetBattleTeams(schedule)) {
        auto away = GetTeamData(EnumValue(vs.AwayTeam));
        auto home = GetTeamData(EnumValue(vs.HomeTeam));
        if (away && home)
            scores.push_back({vs.AwayTeam, vs.HomeTeam, away->CurrentRoundScore, home->CurrentRoundScore});
        else
            BaseDebug::LogError(fmt::format(StateTexts::LogPairingWithoutLine, EnumToString(vs.AwayTeam),
                                            EnumToString(vs.HomeTeam), schedule.scheduleId, EnumToString(MatchId),
                                            Division));
    }
    return scores;
}

std::vector<TeamRankData> MatchBase::GetTeamRankDataList() const {
    std::vector<TeamRankData> rows;
    for (const auto& team : _teamDatas)
        rows.emplace_back(team->TeamCode(), team->gamePlayedWin, team->gamePlayedLose);
    return rows;
}

void MatchBase::CreateSchedule() {
    Date today = FastLink::Today();
    const auto& rows = ConfigManger::Instance().GetConfSchedulesByMatchId(EnumValue(MatchId), Stage);
    // Days of schedules already in the list count as taken, so a later call adds its games around
    // them.
    std::set<Date> taken;
    for (const auto& schedule : _schedules)
        taken.insert(schedule->startDate);
    std::vector<Date> days = ScheduleDays(rows, today, std::move(taken));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto schedule = std::make_shared<MatchSchedule>();
        // Schedules begin as PLAYING, the one state in which EndSeason plays them and
        // GetMatchingMinMaxDate counts them.
        schedule->Init(rows[i]->Id, days[i], days[i].AddDays(rows[i]->DaySinceStart - 1), MatchScheduleState::PLAYING);
        _schedules.push_back(std::move(schedule));
    }
    // New rows are appended behind the existing ones and may start earlier, so the whole list is
    // sorted again.
    std::stable_sort(_schedules.begin(), _schedules.end(),
                     [](const auto& a, const auto& b) { return a->startDate < b->startDate; });
}

void MatchBase::DoBattle(MatchSchedule& schedule) { StatePorts::MatchKinds.Get()->DoBattle(*this, schedule); }

void MatchBase::StartSeason(const Date& startSeasonDate) {
    // The date is only recorded; CreateSchedule above counts its days from FastLink::Today().
    startDate = startSeasonDate;
    state = MatchScheduleState::PLAYING;
    // The call is virtual, so a kind that overrides CreateSchedule builds its own list here.
    CreateSchedule();
}

std::shared_ptr<MatchSchedule> MatchBase::PickMatchingSchedule(const Date& day) const {
    if (!IsPlaying())
        return nullptr;
    for (const auto& schedule : _schedules) {
        if (IsEnded(*schedule))
            continue;
        // Nothing after this can match, as the list is in date order.
        if (schedule->startDate > day)
            break;
        if (schedule->startDate == day)
            return schedule;
    }
    return nullptr;
}

bool MatchBase::IsAllEnd() const {
    return std::all_of(_schedules.begin(), _schedules.end(), [](const auto& s) { return IsEnded(*s); });
}

bool MatchBase::IsRegularEnd() const {
    return std::all_of(_schedules.begin(), _schedules.end(),
                       [](const auto& s) { return !IsRegularSchedule(*s) || IsEnded(*s); });
}

bool MatchBase::IsHalfRegularEnd() const {
    int regular = 0;
    int ended = 0;
    for (const auto& schedule : _schedules) {
        if (!IsRegularSchedule(*schedule))
            continue;
        ++regular;
        ended += IsEnded(*schedule);
    }
    // The test is for equality, so it holds only between two games: with 7 regular schedules it is
    // true at 3 ended and false again at 4.
    return regular > 0 && ended == regular / 2;
}

void MatchBase::EndSeason() {
    if (!IsAllEnd()) {
        Date today = FastLink::Today();
        // Counting starts at tomorrow, so a game dated today is not played here. The loop stops
        // early once every schedule has ended.
        for (int offset = 1; offset <= EndSeasonDays && !IsAllEnd(); ++offset) {
            auto schedule = PickMatchingSchedule(today.AddDays(offset));
            if (schedule && schedule->state == MatchScheduleState::PLAYING)
                DoBattle(*schedule);
        }
    }
    // This must follow the loop, because PickMatchingSchedule returns nothing once the competition
    // is no longer PLAYING.
    state = MatchScheduleState::END;
}

bool MatchBase::GetMatchingMinMaxDate(Date& minDate, Date& maxDate) const {
    int year = FastLink::Today().Year();
    // The bounds start crossed so that the first running schedule replaces both: in 2030 they are
    // 31 December 2031 and 1 January 2029. When none runs they stay crossed, so the dates mean
    // something only if the result is true.
    minDate = Date(year + 1, 12, 31);
    maxDate = Date(year - 1, 1, 1);
    bool running = false;
    for (const auto& schedule : _schedules) {
        if (schedule->state != MatchScheduleState::PLAYING)
            continue;
        BaseDebug::Log(fmt::format(StateTexts::LogRunningSchedule, EnumToString(MatchId), Division,
                                   schedule->scheduleId, schedule->startDate.ToShortString()));
        minDate = std::min(minDate, schedule->startDate);
        maxDate = std::max(maxDate, schedule->startDate);
        running = true;
    }
    return running;
}

bool MatchBase::HasUserPlayer() const {
    auto summary = FastLink::RoleMiniData();
    if (!summary)
        return false;
    // Only the line of the club in the loaded summary is searched, not those of other clubs.
    auto line = GetTeamData(summary->clubId);
    return line && line->GetUserPlayer(summary->roleId);
}

bool MatchBase::IsMyDivisionMatch() const {
    auto summary = FastLink::RoleMiniData();
    return summary && Division == summary->Division();
}

const std::shared_ptr<MatchSchedule>& MatchBase::ScheduleAt(int index) const {
    if (index < 0 || index >= ScheduleCount())
        throw std::out_of_range(fmt::format(StateTexts::ScheduleIndexOutOfRange, index, ScheduleCount() - 1));
    // The reference points into the list, so it must not be held across CreateSchedule, which
    // appends and sorts.
    return _schedules[static_cast<std::size_t>(index)];
}

const std::shared_ptr<MatchSchedule>& MatchBase::FirstSchedule() const {
    if (_schedules.empty())
        throw std::logic_error(fmt::format(StateTexts::NoFirstSchedule, EnumToString(MatchId), Stage, Division));
    // Sorting by date makes the front the earliest schedule.
    return _schedules.front();
}

std::shared_ptr<TeamData> MatchBase::GetTeamData(int teamCode) const {
    for (const auto& team : _teamDatas)
        if (team->teamCode == teamCode)
            return team;
    return nullptr;
}

void MatchBase::UpdateTeam(const std::shared_ptr<TeamData>& addTeam) {
    // addTeam must not be null. A club's first line is stored as the same shared object, so later
    // merges for that club write into the caller's object too.
    if (auto existing = GetTeamData(addTeam->teamCode))
        existing->Update(addTeam);
    else
        _teamDatas.push_back(addTeam);
}

void MatchBase::ClearHalfSeasonTeamData() {
    for (const auto& team : _teamDatas)
        team->ClearHalfSeasonData();
}

std::vector<std::string> MatchBase::SavedFaults() const {
    std::vector<std::string> faults;
    ConfigManger& config = ConfigManger::Instance();
    for (const auto& schedule : _schedules) {
        ConfRow<ConfSchedule> row = schedule->CfgSchedule();
        if (!row)
            faults.push_back(fmt::format(StateTexts::SavedScheduleWithoutRow, schedule->scheduleId));
        else if (row->MatchId != EnumValue(MatchId) || row->Stage != Stage)
            faults.push_back(fmt::format(StateTexts::SavedScheduleOfAnother, schedule->scheduleId, row->MatchId,
                                         row->Stage));
        // Checked apart from the row, so one schedule can give two faults.
        if (!IsScheduleState(schedule->state))
            faults.push_back(fmt::format(StateTexts::SavedScheduleState, schedule->scheduleId,
                                         static_cast<int>(schedule->state)));
    }
    for (const auto& team : _teamDatas)
        if (!config.GetConfTeamByID(team->teamCode))
            faults.push_back(fmt::format(StateTexts::SavedLineWithoutClub, team->teamCode));
    if (!IsCompetitionState(state))
        faults.push_back(fmt::format(StateTexts::SavedCompetitionState, static_cast<int>(state)));
    return faults;
}

void AfterLoad(MatchBase& match, std::size_t) {
    // Erasing keeps the order of what remains, so schedules saved in date order stay in it.
    std::erase(match._schedules, nullptr);
    std::erase(match._teamDatas, nullptr);
}

}  // namespace Pellagon

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/enums/ConfDivisionEnum.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "state/Date.h"
#include "state/EventResult.h"
#include "state/MatchSchedule.h"
#include "state/MatchStage.h"
#include "state/SaveKeys.h"
#include "state/TeamData.h"
#include "state/TeamRankData.h"
#include "state/TeamVs.h"
#include "state/TeamVsRoundData.h"

namespace Pellagon {

// One competition the role takes part in or watches: a league's regular season of one division,
// a league playoff or a national tournament. This is the saved record with everything the saved
// state and the rules can do by themselves; the competitions derive the eight kinds and give them
// their match day, both through the MatchKinds port.
class MatchBase {
public:
    static constexpr std::string_view UnionName = "MatchBase";
    using ScheduleList = std::vector<std::shared_ptr<MatchSchedule>>;
    using TeamDataList = std::vector<std::shared_ptr<TeamData>>;

    ConfMatchEnum MatchId{};
    int Stage = 0;     // a MatchStage value
    int Division = 0;  // the ConfDivisionEnum value of a regular season; 0 otherwise
    ScheduleList _schedules;  // by start date
    TeamDataList _teamDatas;  // one line per club, in the order the clubs were first added
    MatchScheduleState state{};  // 0 until the competition starts
    Date startDate;
    // Today's match day, the competitions' BattleResult (seen here as the result it derives from);
    // not saved.
    std::shared_ptr<EventResult> TodayBattleResult;

    MatchBase() = default;
    MatchBase(ConfMatchEnum matchId, int stage, int division) : MatchId(matchId), Stage(stage), Division(division) {}
    virtual ~MatchBase() = default;

    // The six operations the kinds override, in this order.
    // The schedule's pairings from its matchup texts, a new list on every call. A matchup the rules
    // cannot resolve is logged with its row, and the schedule then has no pairings.
    virtual std::vector<TeamVs> GetBattleTeams(const MatchSchedule& schedule) const;
    // Each pairing with both clubs' current scores; a pairing of a club without a line here is
    // logged and left out.
    virtual std::vector<TeamVsRoundData> GetTeamRoundScoreList(const MatchSchedule& schedule) const;
    // One standings row per line, in line order, unsorted.
    virtual std::vector<TeamRankData> GetTeamRankDataList() const;
    // Appends a schedule per configured row of the competition and stage, dated from today. Every
    // day lies after today and no two share a day: a row that would fall on today or on a day
    // taken already takes the next free day, so each configured game is played.
    virtual void CreateSchedule();
    // Plays the schedule on its day: the match day, then the after-battle step (the MatchKinds
    // port's); a kind may check first whether the day can be played.
    virtual void DoBattle(MatchSchedule& schedule);
    // Starts the competition on that day and creates its schedules.
    virtual void StartSeason(const Date& startSeasonDate);

    // The schedule of that exact day while the competition runs; ended schedules are passed over,
    // and a schedule whose day has passed is never picked again.
    std::shared_ptr<MatchSchedule> PickMatchingSchedule(const Date& day) const;
    // Nothing follows the end of a schedule in any kind.
    void DoSthAfterScheduleEnd(ConfDivisionEnum, const MatchSchedule&) {}
    // Every schedule has ended (true without schedules).
    bool IsAllEnd() const;
    // Every regular-season schedule has ended (true without one).
    bool IsRegularEnd() const;
    // Exactly half (rounded down) of the regular-season schedules have ended; false without one.
    bool IsHalfRegularEnd() const;
    // Plays what is left, day by day up to a year ahead, then ends the competition.
    void EndSeason();
    // The earliest and latest start of the running schedules; false when none runs.
    bool GetMatchingMinMaxDate(Date& minDate, Date& maxDate) const;
    // The role has played for its club in this competition.
    bool HasUserPlayer() const;
    bool IsMyDivisionMatch() const;

    bool IsPlaying() const { return state == MatchScheduleState::PLAYING; }
    int ScheduleCount() const { return static_cast<int>(_schedules.size()); }
    // std::out_of_range naming the index outside 0 .. count - 1.
    const std::shared_ptr<MatchSchedule>& ScheduleAt(int index) const;
    // std::logic_error without schedules.
    const std::shared_ptr<MatchSchedule>& FirstSchedule() const;
    const TeamDataList& GetTeamDatas() const { return _teamDatas; }
    // The first line of that club, or nullptr.
    std::shared_ptr<TeamData> GetTeamData(int teamCode) const;
    void ClearTodayData() { TodayBattleResult = nullptr; }
    // Merges the line into this competition's line of the club, or adds the line itself.
    void UpdateTeam(const std::shared_ptr<TeamData>& addTeam);
    // Games, wins and losses of every line start again from 0.
    void ClearHalfSeasonTeamData();

    // What keeps a competition read from a save from being played, one text per fault naming its
    // key; empty when it can be played. The kinds with fields of their own add their faults.
    virtual std::vector<std::string> SavedFaults() const;
    // A competition that cannot be played ends.
    virtual void StopUnplayable() { state = MatchScheduleState::END; }
};

// The keys every competition starts with; a regular season has these alone. Key 5 is today's
// result, which lives in memory only; it stays, written as nil, so that keys 6 and 7 keep their
// numbers.
#define PELLAGON_MATCH_BASE_KEYS                                                                   \
    KEY(0, MatchId), KEY(1, Stage), KEY(2, Division), KEY(3, _schedules), KEY(4, _teamDatas),      \
        RETIRED(5) /* today's result */, KEY(6, state), KEY(7, startDate)

SAVE_KEYS(MatchBase, PELLAGON_MATCH_BASE_KEYS);

// Schedules and lines that read as nil are dropped, so no query meets a null entry.
void AfterLoad(MatchBase& match, std::size_t keysRead);

}  // namespace Pellagon

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/config/enums/ConfMatchEnum.h"
#include "state/Date.h"
#include "state/EventResult.h"
#include "state/MatchSchedule.h"
#include "state/MatchStage.h"
#include "state/SaveKeys.h"
#include "state/TeamData.h"

namespace Pellagon {

// One competition the role takes part in or watches: a league's regular season of one division,
// a league playoff or a national tournament. This is the saved record with the queries the saved
// state and the rules need; the competitions derive the eight kinds (made through MatchKinds)
// and give them their behaviour.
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
    // Today's match day, the career logic's BattleResult (seen here as the result it derives from);
    // not saved.
    std::shared_ptr<EventResult> TodayBattleResult;

    MatchBase() = default;
    MatchBase(ConfMatchEnum matchId, int stage, int division) : MatchId(matchId), Stage(stage), Division(division) {}
    virtual ~MatchBase() = default;

    bool IsPlaying() const { return state == MatchScheduleState::PLAYING; }
    int ScheduleCount() const { return static_cast<int>(_schedules.size()); }
    // std::out_of_range naming the index outside 0 .. count - 1.
    const std::shared_ptr<MatchSchedule>& ScheduleAt(int index) const;
    const TeamDataList& GetTeamDatas() const { return _teamDatas; }
    // The first line of that club, or nullptr.
    std::shared_ptr<TeamData> GetTeamData(int teamCode) const;
    void ClearTodayData() { TodayBattleResult = nullptr; }
    // Merges the line into this competition's line of the club, or adds the line itself.
    void UpdateTeam(const std::shared_ptr<TeamData>& addTeam);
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

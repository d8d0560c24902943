#pragma once

#include <optional>
#include <string_view>

#include "foundation/config/enums/ConfMatchEnum.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "state/Date.h"
#include "state/MatchStage.h"

namespace Pellagon {

class DevUI;

// The panel's calendar jumps: they move the loaded role through the calendar faster than the day
// loop, playing the match days on the way. The timed ones run as routines of the panel, so hiding
// the panel ends them where they stand.
class DevJumps {
public:
    explicit DevJumps(DevUI& panel) : panel_(panel) {}

    void TimelineStep();
    void JumpHalf() { StartRegularJump(true); }
    void JumpPlayoff() { StartRegularJump(false); }
    void RunCLB();
    void JumpNextLeague();
    void AddAge();
    void JumpCbcYear();
    void JumpWbcYear();

    bool Running() const { return running_.has_value(); }
    // A routine the panel's hiding cut short is forgotten at the next showing.
    void Forget();

    // The role has competitions of that id, one of them of that stage.
    static bool HasInitMatch(ConfMatchEnum matchId, MatchStage stage);
    // The year a tournament jump goes to from that year; none in the tournament's own year.
    static std::optional<int> CbcTargetYear(int year);
    static std::optional<int> WbcTargetYear(int year);
    // Day D of the month before M in that year: December of the year before for January, the
    // month's last day where D does not exist.
    static Date MonthBefore(int year, int month, int day);

private:
    void StartRegularJump(bool half);
    Platform::Routine PlayRegular(bool half);
    Platform::Routine HandleCLBPlayoffClick();
    void StartMatchSeason(ConfMatchEnum matchId, MatchStage stage);
    bool StartRoutine(std::string_view button, Platform::Routine routine);
    void ShowProgress(float value);
    void SetDateAndSave(const Date& date, int targetYear, bool refresh);

    DevUI& panel_;
    std::optional<Platform::RoutineId> running_;
};

}  // namespace Pellagon

#pragma once

#include <string_view>

#include "foundation/config/enums/ConfMatchEnum.h"
#include "state/UnionTypes.h"

namespace Pellagon {

// The base of one competition kept in the role's competitions record. The competitions derive
// the eight kinds, add their schedules and standings, and register each kind with its union key
// (Save::UnionTypes<MatchBase>::Register) at start-up; each kind's saved keys include these
// fields.
class MatchBase {
public:
    static constexpr std::string_view UnionName = "MatchBase";
    static constexpr int PlayingState = 2;  // MatchScheduleState::PLAYING

    virtual ~MatchBase() = default;

    ConfMatchEnum MatchId{};
    int Stage = 0;     // 1 regular season, 2 playoff
    int Division = 0;  // the division a regular season runs
    int state = 0;     // a MatchScheduleState value

    bool IsPlaying() const { return state == PlayingState; }
};

}  // namespace Pellagon

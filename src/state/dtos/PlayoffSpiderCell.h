#pragma once

#include <optional>

#include "state/dtos/PlayoffSpiderSide.h"

namespace Pellagon::DTOs {

// One side of a pairing on the lower leagues' brackets; the cell animates its own score change.
class PlayoffSpiderCell : public PlayoffSpiderSide {
public:
    bool NeedScoreChangeAnim() const { return _needScoreChangeAnim; }

    // A cell set is a cell with a team, whatever its code; a score not given keeps the old one.
    void SetData(bool isMyTeam, ConfTeamEnum teamCode, std::optional<int> teamScore, std::optional<bool> isWin,
                 bool isEnd) {
        SetSide(isMyTeam, teamCode, true, teamScore, isWin, isEnd);
    }
    void SetAnim(bool needTeamShowAnim, bool needChangeGrayAnim, bool needScoreChangeAnim) {
        SetSideAnim(needTeamShowAnim, needChangeGrayAnim);
        _needScoreChangeAnim = needScoreChangeAnim;
    }

private:
    bool _needScoreChangeAnim = false;
};

}  // namespace Pellagon::DTOs

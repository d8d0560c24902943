#pragma once

#include <optional>

#include "foundation/config/enums/ConfTeamEnum.h"

namespace Pellagon::DTOs {

// One side of a pairing on the lower leagues' brackets: the team, its series wins and what the
// screen animates when it shows the cell.
class PlayoffSpiderCell {
public:
    bool HasTeamData() const { return _hasTeamData; }
    bool IsMyTeam() const { return _isMyTeam; }
    ConfTeamEnum TeamCode() const { return _teamCode; }
    int TeamScore() const { return _teamScore; }  // -1 for no score
    bool IsWin() const { return _isWin.value_or(false); }
    bool IsEnd() const { return _isEnd; }
    bool NeedTeamShowAnim() const { return _needTeamShowAnim; }
    bool NeedChangeGrayAnim() const { return _needChangeGrayAnim; }
    bool NeedScoreChangeAnim() const { return _needScoreChangeAnim; }

    // A cell set is a cell with a team, whatever its code; a score not given keeps the old one.
    void SetData(bool isMyTeam, ConfTeamEnum teamCode, std::optional<int> teamScore, std::optional<bool> isWin,
                 bool isEnd) {
        _isMyTeam = isMyTeam;
        _teamCode = teamCode;
        _hasTeamData = true;
        if (teamScore)
            _teamScore = *teamScore;
        _isWin = isWin;
        _isEnd = isEnd;
    }
    void SetAnim(bool needTeamShowAnim, bool needChangeGrayAnim, bool needScoreChangeAnim) {
        _needTeamShowAnim = needTeamShowAnim;
        _needChangeGrayAnim = needChangeGrayAnim;
        _needScoreChangeAnim = needScoreChangeAnim;
    }

private:
    bool _hasTeamData = false;
    bool _isMyTeam = false;
    ConfTeamEnum _teamCode = ConfTeamEnum::NONE;
    int _teamScore = -1;
    std::optional<bool> _isWin;
    bool _isEnd = false;
    bool _needTeamShowAnim = false;
    bool _needChangeGrayAnim = false;
    bool _needScoreChangeAnim = false;
};

}  // namespace Pellagon::DTOs

#pragma once

#include <optional>

#include "foundation/config/enums/ConfTeamEnum.h"

namespace Pellagon::DTOs {

// What every bracket cell shows of one side of a pairing: the team, its series wins and the
// animations its screen plays when it shows the cell. The cells of each league say when a side
// has a team and what else they carry.
class PlayoffSpiderSide {
public:
    bool HasTeamData() const { return _hasTeamData; }
    bool IsMyTeam() const { return _isMyTeam; }
    ConfTeamEnum TeamCode() const { return _teamCode; }
    int TeamScore() const { return _teamScore; }  // -1 for no score
    bool IsWin() const { return _isWin.value_or(false); }
    bool IsEnd() const { return _isEnd; }
    bool NeedTeamShowAnim() const { return _needTeamShowAnim; }
    bool NeedChangeGrayAnim() const { return _needChangeGrayAnim; }

protected:
    // A score not given keeps the old one.
    void SetSide(bool isMyTeam, ConfTeamEnum teamCode, bool hasTeamData, std::optional<int> teamScore,
                 std::optional<bool> isWin, bool isEnd) {
        _isMyTeam = isMyTeam;
        _teamCode = teamCode;
        _hasTeamData = hasTeamData;
        if (teamScore)
            _teamScore = *teamScore;
        _isWin = isWin;
        _isEnd = isEnd;
    }
    void SetSideAnim(bool needTeamShowAnim, bool needChangeGrayAnim) {
        _needTeamShowAnim = needTeamShowAnim;
        _needChangeGrayAnim = needChangeGrayAnim;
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
};

}  // namespace Pellagon::DTOs

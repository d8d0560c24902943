#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/config/enums/ConfTeamEnum.h"
#include "state/StateTexts.h"
#include "state/dtos/PlayoffSpiderSide.h"

namespace Pellagon::DTOs {

// One side of a top-league pairing, with the team's seed; its pairing animates the score change.
class MPBPlayoffSpiderUIPlayerItemDto : public PlayoffSpiderSide {
public:
    int Seed() const { return _seed; }

    // Team code 0 is a side that waits for its team; a score not given keeps the old one.
    void SetData(bool isMyTeam, ConfTeamEnum teamCode, int seed, std::optional<int> teamScore,
                 std::optional<bool> isWin, bool isEnd) {
        SetSide(isMyTeam, teamCode, teamCode != ConfTeamEnum::NONE, teamScore, isWin, isEnd);
        _seed = seed;
    }
    void SetAnim(bool needTeamShowAnim, bool needChangeGrayAnim) { SetSideAnim(needTeamShowAnim, needChangeGrayAnim); }

private:
    int _seed = 1;
};

// One top-league pairing.
struct MPBPlayoffSpiderUIGroupItemDto {
    MPBPlayoffSpiderUIPlayerItemDto leftData;
    MPBPlayoffSpiderUIPlayerItemDto rightData;
    bool NeedScoreChangeAnim = false;

    void SetData(MPBPlayoffSpiderUIPlayerItemDto left, MPBPlayoffSpiderUIPlayerItemDto right) {
        leftData = left;
        rightData = right;
    }
    void SetEmpty() {
        leftData = MPBPlayoffSpiderUIPlayerItemDto{};
        rightData = MPBPlayoffSpiderUIPlayerItemDto{};
    }
    void SetScoreChangeAnim(bool value) { NeedScoreChangeAnim = value; }
};

// The top league's bracket: a left and a right half of three rounds each, and the final between them.
class MPBPlayoffSpiderUIDto {
public:
    using Groups = std::vector<MPBPlayoffSpiderUIGroupItemDto>;
    using OptGroups = std::optional<Groups>;

    std::string Year{StateTexts::DtoDefaultYear};
    Groups l1groups;
    Groups l2groups;
    Groups l3groups;
    Groups r1groups;
    Groups r2groups;
    Groups r3groups;
    Groups m1groups;  // the final
    bool NeedTeamShowAnim = false;
    bool NeedChangeGrayAnim = false;
    bool NeedScoreChangeAnim = false;

    // A round given as none is filled with empty pairings.
    void Init(std::string year, OptGroups l1s, OptGroups l2s, OptGroups l3s, OptGroups r1s, OptGroups r2s,
              OptGroups r3s, OptGroups m1s);
    static Groups FillListToCount(int count);
    void SetAnim(bool needTeamShowAnim, bool needChangeGrayAnim, bool needScoreChangeAnim) {
        NeedTeamShowAnim = needTeamShowAnim;
        NeedChangeGrayAnim = needChangeGrayAnim;
        NeedScoreChangeAnim = needScoreChangeAnim;
    }
    // The final has a side with a score above 0.
    bool IsMidHasScore() const;
};

}  // namespace Pellagon::DTOs

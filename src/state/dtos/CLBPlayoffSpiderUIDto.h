#pragma once

#include <optional>
#include <string>
#include <vector>

#include "state/StateTexts.h"
#include "state/dtos/PlayoffSpiderCell.h"

namespace Pellagon::DTOs {

class CLBPlayoffSpiderUIPlayerItemDto : public PlayoffSpiderCell {
public:
    // The team's short name; a fixed text for a team without a row.
    std::string TeamName() const;
};

// The lowest league's bracket: four rounds, two losers' groups, the final and its champion.
class CLBPlayoffSpiderUIDto {
public:
    using Cells = std::vector<CLBPlayoffSpiderUIPlayerItemDto>;
    using OptCells = std::optional<Cells>;

    std::string Year{StateTexts::DtoDefaultYear};
    bool isFinal = false;  // a champion is known
    Cells r1Datas;
    Cells r2Datas;
    Cells r3Datas;
    Cells r4Datas;
    Cells loser1Datas;
    Cells loser2Datas;
    Cells r6Datas;  // the final
    CLBPlayoffSpiderUIPlayerItemDto finalData;  // the champion
    bool NeedTeamShowAnimUI = false;
    bool NeedChangeGrayAnimUI = false;
    bool NeedScoreChangeAnimUI = false;

    // A round given as none is filled with empty cells. The champion is the first final cell that
    // ended and won; its copy shows without a result and animates in.
    void Init(std::string year, OptCells r1s, OptCells r2s, OptCells r3s, OptCells r4s, OptCells loser1s,
              OptCells loser2s, OptCells r6s);
    static Cells FillListToCount(int count) { return Cells(static_cast<std::size_t>(count)); }
    void SetAnim(bool needTeamShowAnim, bool needChangeGrayAnim, bool needScoreChangeAnim) {
        NeedTeamShowAnimUI = needTeamShowAnim;
        NeedChangeGrayAnimUI = needChangeGrayAnim;
        NeedScoreChangeAnimUI = needScoreChangeAnim;
    }
};

}  // namespace Pellagon::DTOs

/*
 * Holds one season's bracket for its screen. Init takes over the year and the three rounds, with
 * blank cells for an absent round, and SetAnim separately sets the flags of the screen as a whole.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "state/StateTexts.h"
#include "state/dtos/PlayoffSpiderCell.h"

namespace Pellagon::DTOs {

class MiPBPlayoffSpiderUIPlayerItemDto : public PlayoffSpiderCell {};

// The middle league's bracket: two rounds and the final.
class MiPBPlayoffSpiderUIDto {
public:
    using Cells = std::vector<MiPBPlayoffSpiderUIPlayerItemDto>;
    using OptCells = std::optional<Cells>;

    std::string Year{StateTexts::DtoDefaultYear};
    Cells r1Datas;
    Cells r2Datas;
    Cells r3Datas;  // the final
    bool NeedTeamShowAnimUI = false;
    bool NeedChangeGrayAnimUI = false;
    bool NeedScoreChangeAnimUI = false;

    // A round given as none is filled with empty cells.
    void Init(std::string year, OptCells r1s, OptCells r2s, OptCells r3s) {
        Year = std::move(year);
        // The counts halve from round to round, one cell per side of a pairing: 8, 4, 2. A round
        // that is given keeps its own length, which is not checked.
        r1Datas = r1s ? std::move(*r1s) : FillListToCount(8);
        r2Datas = r2s ? std::move(*r2s) : FillListToCount(4);
        r3Datas = r3s ? std::move(*r3s) : FillListToCount(2);
    }
    // The cells are value-initialised: no team, code NONE, score -1.
    static Cells FillListToCount(int count) { return Cells(static_cast<std::size_t>(count)); }
    // Leaves the animation flags inside the cells as they were.
    void SetAnim(bool needTeamShowAnim, bool needChangeGrayAnim, bool needScoreChangeAnim) {
        NeedTeamShowAnimUI = needTeamShowAnim;
        NeedChangeGrayAnimUI = needChangeGrayAnim;
        NeedScoreChangeAnimUI = needScoreChangeAnim;
    }
};

}  // namespace Pellagon::DTOs

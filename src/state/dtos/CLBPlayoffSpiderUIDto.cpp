/*
 * Fills the rounds of the bracket from optional lists and works out the champion from the cells of
 * the final. The rounds have to be stored first, because the champion is searched for in the
 * stored final. A cell's team name is not kept but looked up in the team table on each call.
 */
#include "state/dtos/CLBPlayoffSpiderUIDto.h"

#include <algorithm>

#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfTeam.h"

namespace Pellagon::DTOs {
namespace {

CLBPlayoffSpiderUIDto::Cells OrEmpty(CLBPlayoffSpiderUIDto::OptCells cells, int count) {
    return cells ? std::move(*cells) : CLBPlayoffSpiderUIDto::FillListToCount(count);
}

}  // namespace

std::string CLBPlayoffSpiderUIPlayerItemDto::TeamName() const {
    ConfRow<ConfTeam> row = ConfigManger::Instance().GetConfTeamByCode(TeamCode());
    return row ? row->ShortName : std::string(StateTexts::DtoNoTeamName);
}

void CLBPlayoffSpiderUIDto::Init(std::string year, OptCells r1s, OptCells r2s, OptCells r3s, OptCells r4s,
                                 OptCells loser1s, OptCells loser2s, OptCells r6s) {
    Year = std::move(year);
    // The counts 16, 8, 4 and 2 matter only for a round given as none; a list that is given keeps
    // its own length, even when it is empty.
    r1Datas = OrEmpty(std::move(r1s), 16);
    r2Datas = OrEmpty(std::move(r2s), 8);
    r3Datas = OrEmpty(std::move(r3s), 4);
    r4Datas = OrEmpty(std::move(r4s), 2);
    loser1Datas = OrEmpty(std::move(loser1s), 2);
    loser2Datas = OrEmpty(std::move(loser2s), 2);
    r6Datas = OrEmpty(std::move(r6s), 2);
    // Cleared before the search, so that a second Init with an undecided final does not keep the
    // earlier champion.
    finalData = CLBPlayoffSpiderUIPlayerItemDto{};
    isFinal = false;
    // A given final may hold fewer than 2 cells; the bound keeps the index inside the list and
    // ignores cells after the second.
    const std::size_t sides = std::min<std::size_t>(r6Datas.size(), 2);
    for (std::size_t i = 0; i < sides; ++i) {
        const CLBPlayoffSpiderUIPlayerItemDto& cell = r6Datas[i];
        if (!cell.IsEnd() || !cell.IsWin())
            continue;
        isFinal = true;
        finalData.SetData(cell.IsMyTeam(), cell.TeamCode(), cell.TeamScore(), false, false);
        finalData.SetAnim(true, false, false);
        NeedTeamShowAnimUI = true;
        return;
    }
}

}  // namespace Pellagon::DTOs

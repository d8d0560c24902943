/*
 * Turns an All-Star result into the screen's data. Build makes cells from both id lists, runs two
 * face-offs over the same two rosters, then adds the score cells and the MVP card. The rosters go
 * by reference because Defence shuffles the one it is given. The first face-off shuffles NL, so NL
 * bats second in shuffled order, while AL bats first in its listed order.
 */
#include "career/popups/AllStarGameView.h"

#include <fmt/format.h>

#include <set>
#include <string_view>
#include <vector>

#include "career/CareerTexts.h"
#include "career/popups/AllStarMember.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/i18n/i18nManager.h"
#include "foundation/util/Utility.h"

namespace Pellagon {
namespace {

using Cell = DTOs::AllStarUIScreen2PlayerItemDto;
using Sim::Position;

constexpr std::string_view Who = "AllStarUIProperties";

// Ids that Find cannot resolve are left out, so there can be fewer cells than ids and their
// indexes need not match.
std::vector<Cell> RosterCells(const std::vector<int>& ids) {
    std::vector<Cell> cells;
    for (int id : ids)
        if (const std::optional<AllStarMember> member = AllStarMember::Find(id, Who)) {
            Cell cell;
            cell.SetData(member->name, member->position, member->isUser, member->club);
            cells.push_back(std::move(cell));
        }
    return cells;
}

// The side's hitters in its present order, at most LineUpSize, numbered from 1; runs of them
// score. A side with fewer hitters than runs has every hitter score.
std::vector<Cell> LineUp(const std::vector<Cell>& roster, int runs, std::string_view side) {
    std::vector<Cell> lineUp;
    for (const Cell& cell : roster) {
        if (lineUp.size() == AllStarGameView::LineUpSize)
            break;
        // A skipped pitcher uses up no batting number, so the numbers stay consecutive.
        if (Sim::IsPitchingPosition(cell.DefensePosition))
            continue;
        Cell copy = cell.Copy();
        copy.SetData(true, static_cast<int>(lineUp.size()) + 1);
        lineUp.push_back(std::move(copy));
    }
    const int hitters = static_cast<int>(lineUp.size());
    // More runs than LineUpSize always end here: 12 runs against 10 hitters log the warning and
    // select all 10.
    if (hitters < runs) {
        BaseDebug::LogWarning(fmt::format(CareerTexts::LogAllStarFewHitters, side, hitters, runs));
        for (Cell& cell : lineUp)
            cell.Select();
        return lineUp;
    }
    // Without runs nobody is drawn, which also keeps an empty line-up from asking for the range 0
    // to -1.
    if (runs > 0)
        for (int index : Utility::GetRandomNumbers(0, hitters - 1, runs))
            lineUp[static_cast<std::size_t>(index)].Select();
    return lineUp;
}

// The first cell of each field position after a shuffle of the roster itself, so that the next
// face-off's line-up follows the shuffled order. SP and RP field as P; other keys (DH) never.
std::vector<Cell> Defence(std::vector<Cell>& roster) {
    static const std::set<Position> wanted{Position::C,  Position::_1B, Position::_2B, Position::SS, Position::_3B,
                                           Position::LF, Position::CF,  Position::RF,  Position::P};
    Utility::Shuffle(roster);
    std::set<Position> taken;
    std::vector<Cell> defence;
    for (const Cell& cell : roster) {
        if (defence.size() == AllStarGameView::DefenceSize)
            break;
        const Position key = Sim::IsPitchingPosition(cell.DefensePosition) ? Position::P : cell.DefensePosition;
        // An unwanted key is never inserted, and a failed insert means the position is already
        // filled. A roster without a catcher gives fewer than DefenceSize cells.
        if (!wanted.contains(key) || !taken.insert(key).second)
            continue;
        Cell copy = cell.Copy();
        copy.SetData(false, static_cast<int>(defence.size()) + 1);
        defence.push_back(std::move(copy));
    }
    return defence;
}

// AL is handed over first whichever side bats, and only the batting side's runs count: at 5 to 3,
// AL's line-up is asked for 5 scorers and NL's, in the other face-off, for 3.
DTOs::AllStarUIScreen2OneFightDto FaceOff(bool alBats, std::vector<Cell>& al, std::vector<Cell>& nl,
                                          std::pair<int, int> score) {
    DTOs::AllStarUIScreen2TeamItemDto alHeader, nlHeader;
    alHeader.SetData(alBats);
    nlHeader.SetData(!alBats);
    DTOs::AllStarUIScreen2OneFightDto fight;
    if (alBats) {
        std::vector<Cell> lineUp = LineUp(al, score.first, CareerTexts::SideAL);
        fight.SetData(alHeader, std::move(lineUp), nlHeader, Defence(nl));
    } else {
        std::vector<Cell> lineUp = LineUp(nl, score.second, CareerTexts::SideNL);
        fight.SetData(alHeader, Defence(al), nlHeader, std::move(lineUp));
    }
    return fight;
}

DTOs::AllStarUIFlyItemDto MvpCard(int mvpId, bool winAL) {
    DTOs::AllStarUIFlyItemDto card;
    // The row is not required here, so a missing one is reported only by the warning below, and
    // the screen still gets a card with a placeholder name.
    if (const std::optional<AllStarMember> mvp = AllStarMember::Find(mvpId, Who, false)) {
        card.SetData(mvp->club, mvp->name, mvp->position, mvp->isUser, winAL);
        return card;
    }
    BaseDebug::LogWarning(fmt::format(CareerTexts::LogAllStarMvpFallback, mvpId));
    card.SetData(ConfTeamEnum::NONE, i18nManager::Instance().i18n(CareerTexts::AllStarUnknownPlayerKey),
                 Position::None, false, winAL);
    return card;
}

}  // namespace

DTOs::AllStarUIDto AllStarGameView::Build(const AllStarResult& result) {
    std::vector<Cell> al = RosterCells(result.ALPlayerList);
    std::vector<Cell> nl = RosterCells(result.NLPlayerList);
    const auto [alRuns, nlRuns] = result.FinalScore;
    DTOs::AllStarUIDto view;
    std::vector<DTOs::AllStarUIScreen2OneFightDto> fights;
    fights.push_back(FaceOff(true, al, nl, result.FinalScore));
    fights.push_back(FaceOff(false, al, nl, result.FinalScore));
    view.SetDataScreen2(std::move(fights));
    DTOs::AllStarUIScreen3TeamItemDto alCell, nlCell;
    alCell.SetData(alRuns);
    nlCell.SetData(nlRuns);
    // A level score such as 3 to 3 passes false, the same as an NL win.
    view.SetDataScreen3(alCell, nlCell, MvpCard(result.MvpPlayerId, alRuns > nlRuns));
    return view;
}

}  // namespace Pellagon

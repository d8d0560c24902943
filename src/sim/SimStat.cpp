/*
 * Keeps the counters of a player or side and derives score lines from them. Runs per inning sit in
 * a vector that NewQtr must extend before AddPtsAt can add to the new inning. A wrong inning index
 * is logged and gives 0 or no change instead of throwing.
 */
#include "sim/SimStat.h"

#include <fmt/format.h>

#include "foundation/core/BaseDebug.h"
#include "sim/SimTexts.h"

namespace Pellagon::Sim {

int& SimStat::OtherSlot(TeamStatEnum stat, Position pos) {
    // An entry is added only when the search fails, so a pair of stat and position occurs once.
    // The returned reference lasts until the next entry is added, as push_back may move the list.
    for (PositionCounter& counter : wayPosScoreDict)
        if (counter.stat == stat && counter.pos == pos)
            return counter.value;
    wayPosScoreDict.push_back({stat, pos, 0});
    return wayPosScoreDict.back().value;
}

int SimStat::SumOverPositions(TeamStatEnum stat) const {
    int sum = 0;
    if (int row = FieldingRow(stat); row >= 0)
        for (int value : fieldingByPos[static_cast<std::size_t>(row)])
            sum += value;
    for (const PositionCounter& counter : wayPosScoreDict)
        if (counter.stat == stat)
            sum += counter.value;
    return sum;
}

void SimStat::NewQtr() {
    // With nine innings recorded, a tenth logs an error but is still appended.
    if (ptsQtrs.size() > 8)
        BaseDebug::LogError(fmt::format(SimTexts::TooManyInnings, ptsQtrs.size()));
    ptsQtrs.push_back(0);
}

int SimStat::PtsAt(int qtr) const {
    if (qtr < 0 || qtr >= PtsQtrsCount()) {
        BaseDebug::LogError(fmt::format(SimTexts::PtsAtOutOfRange, PtsQtrsCount(), qtr));
        return 0;
    }
    return ptsQtrs[static_cast<std::size_t>(qtr)];
}

void SimStat::AddPtsAt(int qtr, int pts) {
    if (qtr < 0 || qtr >= PtsQtrsCount()) {
        BaseDebug::LogError(fmt::format(SimTexts::AddPtsAtOutOfRange, PtsQtrsCount(), qtr, pts));
        return;
    }
    ptsQtrs[static_cast<std::size_t>(qtr)] += pts;
}

void SimStat::GetPitcherScore(int& outs, int& h, int& r, float& er, int& bb, int& k) const {
    outs = Item(TeamStatEnum::outs);
    h = Item(TeamStatEnum::hPit);
    r = Item(TeamStatEnum::rPit);
    er = static_cast<float>(Item(TeamStatEnum::er));
    bb = Item(TeamStatEnum::bbPit);
    k = Item(TeamStatEnum::soPit);
}

void SimStat::GetBatterScore(int& h, int& bb, int& r, int& rbi, int& hr, int& k) const {
    h = Item(TeamStatEnum::h);
    bb = Item(TeamStatEnum::bb);
    r = Item(TeamStatEnum::r);
    rbi = Item(TeamStatEnum::rbi);
    hr = Item(TeamStatEnum::hrHit);
    k = Item(TeamStatEnum::so);
}

int SimStat::_GetMvpScore() const {
    using S = TeamStatEnum;
    int hits = Item(S::h);
    // Three hits, one of them a home run, with 2 rbi, 1 run and 1 strikeout give 60 + 40 + 30 - 8
    // + 30 = 152. The bonus of 30 comes once, however far hits exceed 3.
    return 20 * hits + 40 * Item(S::hrHit) + 10 * (Item(S::rbi) + Item(S::r)) - 8 * Item(S::so) +
           (hits >= 3 ? 30 : 0) + 25 * Item(S::soPit) - 5 * Item(S::rPit) + 30 * (Item(S::wPit) + Item(S::hld)) +
           10 * (Item(S::gpPit) - Item(S::hPit));
}

}  // namespace Pellagon::Sim

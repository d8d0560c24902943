#pragma once

#include <array>
#include <vector>

#include "sim/Position.h"
#include "sim/TeamStatEnum.h"

namespace Pellagon::Sim {

// The counters of one player or one side in a game. A counter never written reads 0.
class SimStat {
public:
    // Plain counters.
    int Item(TeamStatEnum stat) const { return wayScoreDict[Index(stat)]; }
    void Set(TeamStatEnum stat, int value) { wayScoreDict[Index(stat)] = value; }
    void Add(TeamStatEnum stat, int amount) { wayScoreDict[Index(stat)] += amount; }
    int GetStat(TeamStatEnum stat) const { return Item(stat); }

    // Counters per field position. Reading an absent one creates it with 0.
    int Item(TeamStatEnum stat, Position pos) { return Slot(stat, pos); }
    void Set(TeamStatEnum stat, Position pos, int value) { Slot(stat, pos) = value; }
    void Add(TeamStatEnum stat, Position pos, int amount) { Slot(stat, pos) += amount; }
    // The sum of a per-position counter over every position.
    int SumOverPositions(TeamStatEnum stat) const;

    // Runs per inning batted (sides only).
    int PtsQtrsCount() const { return static_cast<int>(ptsQtrs.size()); }
    void NewQtr();
    int PtsAt(int qtr) const;
    void AddPtsAt(int qtr, int pts);
    const std::vector<int>& PtsQtrs() const { return ptsQtrs; }

    void SetGsPit() { _gsPit = true; }
    bool IsGsPit() const { return _gsPit; }

    // outs / 3 as a whole number.
    int GetPitcherInningsPitched() const { return Item(TeamStatEnum::outs) / 3; }
    void GetPitcherScore(int& outs, int& h, int& r, float& er, int& bb, int& k) const;
    void GetBatterScore(int& h, int& bb, int& r, int& rbi, int& hr, int& k) const;
    // The most-valuable-player points of the plain counters.
    int _GetMvpScore() const;

private:
    struct PositionCounter {
        TeamStatEnum stat;
        Position pos;
        int value;
    };

    // The fielding counters a game keeps per position live in a flat array; any other counter asked
    // for by position goes to the list.
    static constexpr std::array<TeamStatEnum, 6> FieldingStats{TeamStatEnum::e, TeamStatEnum::po, TeamStatEnum::a,
                                                               TeamStatEnum::dp, TeamStatEnum::outsF, TeamStatEnum::gpF};
    static constexpr std::array<int, TeamStatCount> FieldingRows = [] {
        std::array<int, TeamStatCount> rows{};
        rows.fill(-1);
        for (std::size_t i = 0; i < FieldingStats.size(); ++i)
            rows[static_cast<std::size_t>(FieldingStats[i])] = static_cast<int>(i);
        return rows;
    }();
    static int FieldingRow(TeamStatEnum stat) {
        auto i = static_cast<std::size_t>(stat);
        return i < FieldingRows.size() ? FieldingRows[i] : -1;
    }

    static std::size_t Index(TeamStatEnum stat) { return static_cast<std::size_t>(stat); }
    int& Slot(TeamStatEnum stat, Position pos) {
        const int row = FieldingRow(stat);
        return row >= 0 ? fieldingByPos[static_cast<std::size_t>(row)][static_cast<std::size_t>(PositionIndex(pos))]
                        : OtherSlot(stat, pos);
    }
    int& OtherSlot(TeamStatEnum stat, Position pos);

    std::vector<int> ptsQtrs;
    std::array<std::array<int, PositionSlots>, FieldingStats.size()> fieldingByPos{};
    std::vector<PositionCounter> wayPosScoreDict;
    std::array<int, TeamStatCount> wayScoreDict{};
    bool _gsPit = false;
};

// A record scored from a list: its index there, the record and its score.
template <typename T>
struct ScoredRecord {
    int Index = 0;
    T Record{};
    double Score = 0;
};

}  // namespace Pellagon::Sim

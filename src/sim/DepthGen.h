#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "sim/DepthChart.h"
#include "sim/SimStat.h"

namespace Pellagon::Sim {

// Builds a club's depth chart: pitchers starters first, fielders by a greedy pick per position
// followed by random pairwise swaps, and the starting line-ups.
class DepthGen {
public:
    static const DepthGen& Inst();

    static constexpr std::array<Position, 9> DEF_POSITIONS_DH{Position::C,  Position::_1B, Position::_2B,
                                                              Position::SS, Position::_3B, Position::LF,
                                                              Position::CF, Position::RF,  Position::DH};
    static constexpr std::array<Position, 8> DEF_POSITIONS{Position::C,  Position::_1B, Position::_2B,
                                                           Position::SS, Position::_3B, Position::LF,
                                                           Position::CF, Position::RF};

    DepthChart GenDepth(const std::vector<PlayerPtr>& playersRaw) const;
    static int Score(const PlayerGameSim& p, std::optional<Position> pos);
    std::vector<int> GetDepthDefense(const std::vector<PlayerPtr>& players, bool dh) const;
    std::vector<int> GetDepthPitchers(const std::vector<PlayerPtr>& players) const;
    void GenStartingLineup(DepthChart& depth, bool dh) const;

    // At most count records with the highest scores, in descending order; a record scoring the same
    // as a kept one goes after it.
    template <typename T>
    static std::vector<ScoredRecord<T>> FindMaxBy(const std::vector<T>& records, int count,
                                                  const std::function<double(const T&)>& score);

private:
    DepthGen() = default;
};

template <typename T>
std::vector<ScoredRecord<T>> DepthGen::FindMaxBy(const std::vector<T>& records, int count,
                                                 const std::function<double(const T&)>& score) {
    std::vector<ScoredRecord<T>> kept;
    for (std::size_t i = 0; i < records.size(); ++i) {
        ScoredRecord<T> candidate{static_cast<int>(i), records[i], score(records[i])};
        auto at = kept.begin();
        while (at != kept.end() && at->Score >= candidate.Score)
            ++at;
        kept.insert(at, candidate);
        if (static_cast<int>(kept.size()) > count)
            kept.pop_back();
    }
    return kept;
}

}  // namespace Pellagon::Sim

#pragma once

#include <array>
#include <optional>
#include <vector>

#include "sim/PlayerGameSim.h"

namespace Pellagon::Sim {

enum class DepthChartType { L = 0, LP = 1, D = 2, DP = 3, P = 4 };

// A club's depth chart: the line-ups with and without the designated hitter, the fielders by
// slot with and without it, and the pitchers in order. Each list is absent until set.
class DepthChart {
public:
    using List = std::vector<PlayerPtr>;

    // Both throw std::invalid_argument naming the type when it is not one of the five.
    const List& Item(DepthChartType type) const;
    void Set(DepthChartType type, List list);
    bool ContainsKey(DepthChartType type) const;

private:
    static std::size_t Slot(DepthChartType type);
    std::array<std::optional<List>, 5> lists_;
};

}  // namespace Pellagon::Sim

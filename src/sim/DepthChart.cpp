/*
 * Stores five optional lists in an array and checks the type in Slot on each access, so a value
 * outside the enum throws instead of indexing past the end.
 */
#include "sim/DepthChart.h"

#include <stdexcept>

#include <fmt/format.h>

#include "sim/SimTexts.h"

namespace Pellagon::Sim {

std::size_t DepthChart::Slot(DepthChartType type) {
    int v = static_cast<int>(type);
    if (v < 0 || v > 4)
        throw std::invalid_argument(fmt::format(SimTexts::BadDepthChartType, v));
    return static_cast<std::size_t>(v);
}

// Throws for a list not yet set. The reference points into the chart, so setting the same type
// again changes what it shows.
const DepthChart::List& DepthChart::Item(DepthChartType type) const {
    const auto& list = lists_[Slot(type)];
    if (!list)
        throw std::out_of_range(fmt::format(SimTexts::MissingDepthChartList, static_cast<int>(type)));
    return *list;
}

void DepthChart::Set(DepthChartType type, List list) { lists_[Slot(type)] = std::move(list); }

bool DepthChart::ContainsKey(DepthChartType type) const { return lists_[Slot(type)].has_value(); }

}  // namespace Pellagon::Sim

#pragma once

#include "platform/Routine.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Pellagon {

// One table of the start-up load: its resource name and the routine that loads it
// (AutoLoadConf::LoadConfig of its record type).
struct ConfTableLoad {
    std::string_view tableName;
    Platform::Routine (*load)(std::string tableName);
};

// The loading code of every record type is large, so the loads of ConfTables are compiled in
// slices, one unit each (ConfTableLoads0.cpp ...), rather than in one unit that takes minutes
// under the sanitizers. Slice k holds the types whose place in the list lies in
// [Count * k / ConfTableLoadSlices, Count * (k + 1) / ConfTableLoadSlices).
inline constexpr std::size_t ConfTableLoadSlices = 4;

template <std::size_t Slice>
std::vector<ConfTableLoad> ConfTableLoadSlice();

// The loads of every table of ConfTables, in list order.
const std::vector<ConfTableLoad>& ConfTableLoads();

}  // namespace Pellagon

#pragma once

// The definition of the slices declared in ConfTableLoads.h; only the slice units include it.

#include "foundation/config/AutoLoadConf.h"
#include "foundation/config/ConfTableLoads.h"
#include "foundation/config/ConfTables.h"

namespace Pellagon {

template <std::size_t Slice>
std::vector<ConfTableLoad> ConfTableLoadSlice() {
    static_assert(Slice < ConfTableLoadSlices);
    constexpr std::size_t begin = ConfTables::Count * Slice / ConfTableLoadSlices;
    constexpr std::size_t end = ConfTables::Count * (Slice + 1) / ConfTableLoadSlices;
    std::vector<ConfTableLoad> loads;
    ConfTables::ForEach<begin, end>(
        [&]<ConfRecord T>() { loads.push_back({ConfTableName<T>(), &AutoLoadConf::LoadConfig<T>}); });
    return loads;
}

}  // namespace Pellagon

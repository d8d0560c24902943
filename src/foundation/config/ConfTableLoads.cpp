/*
 * Joins the slices' load lists into one list, built on the first call and shared by later ones.
 */
#include "foundation/config/ConfTableLoads.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Pellagon {

const std::vector<ConfTableLoad>& ConfTableLoads() {
    static const std::vector<ConfTableLoad> loads = [] {
        std::vector<ConfTableLoad> all;
        // The comma fold appends slice 0 first, which keeps list order.
        [&]<std::size_t... Slice>(std::index_sequence<Slice...>) {
            (std::ranges::copy(ConfTableLoadSlice<Slice>(), std::back_inserter(all)), ...);
        }(std::make_index_sequence<ConfTableLoadSlices>{});
        return all;
    }();
    return loads;
}

}  // namespace Pellagon

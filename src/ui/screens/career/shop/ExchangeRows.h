#pragma once

#include "foundation/core/BaseDebug.h"
#include "ui/screens/career/shop/ExchangeOffer.h"

#include <fmt/format.h>

#include <array>
#include <string_view>
#include <vector>

namespace Pellagon {

// Fills the row views in the order of the screen's exchange ids. An id without its row is logged and
// its view keeps what it showed; offers beyond the views are left out (logged when asked).
template <class Row, std::size_t N>
void FillExchangeRows(std::string_view screen, const std::array<int, N>& ids, const std::vector<Row*>& views,
                      std::string_view overflowLog = {}) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
        ConfRow<ConfExchange> row = ExchangeOffer::Find(screen, ids[i]);
        if (!row)
            continue;
        if (i >= views.size()) {
            if (!overflowLog.empty())
                BaseDebug::LogError(fmt::format(fmt::runtime(overflowLog), ids[i]));
            return;
        }
        views[i]->SetData(*row);
    }
}

}  // namespace Pellagon

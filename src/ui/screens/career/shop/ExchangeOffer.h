#pragma once

#include "foundation/config/ConfRow.h"
#include "foundation/config/records/ConfExchange.h"
#include "state/ItemChangeReason.h"
#include "state/ItemData.h"

#include <optional>
#include <string>
#include <string_view>

namespace Pellagon {

// One ConfExchange offer as the sponsor and lucky-ball screens sell it: diamonds for the first
// entry of its reward text.
class ExchangeOffer {
public:
    ExchangeOffer(std::string_view screen, const ConfExchange& row) : screen_(screen), row_(row) {}

    // The decoded price; none (logged naming the row) when it is not above 0.
    std::optional<int> Price() const;
    // The first reward entry; none (logged naming the row) when the text holds none.
    std::optional<ItemData> Reward() const;
    // Diamonds for the reward. A refusal by the manager shows the lack-of tip; a bad row is logged.
    // The reward on success.
    std::optional<ItemData> Buy(ItemChangeReason reason) const;

    // The price in the count format; empty when the price is refused.
    std::string PriceText() const;
    // The row of the id, or none after an error naming it.
    static ConfRow<ConfExchange> Find(std::string_view screen, int id);

private:
    std::string_view screen_;
    const ConfExchange& row_;
};

// The shown colour of a diamond amount: the affordable one when the diamonds cover it.
std::string AffordableText(int diamonds, const std::string& text);

}  // namespace Pellagon

/*
 * Decodes an encoded diamond price and passes on only a positive one. A result of 0 or -5 is
 * logged with its screen, table, row and column, and the caller gets none.
 */
#include "ui/screens/career/shop/EncodedPrice.h"

#include "foundation/config/DecodeUtil.h"
#include "foundation/core/BaseDebug.h"
#include "ui/screens/career/shop/ShopScreenTexts.h"

#include <fmt/format.h>

namespace Pellagon {

std::optional<int> EncodedPrice::Decode(std::string_view encoded) const {
    const int price = DecodeUtilExtension::Decode(encoded);
    if (price > 0)
        return price;
    BaseDebug::LogError(fmt::format(ShopScreenTexts::PriceNotPositive, screen, table, rowId, price, column));
    return std::nullopt;
}

}  // namespace Pellagon

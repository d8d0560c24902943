#pragma once

#include <optional>
#include <string_view>

namespace Pellagon {

// A diamond price held as an encoded number. One that does not decode reads as 0, which would make
// the purchase free, so a price of 0 or less is refused with an error naming where it came from.
struct EncodedPrice {
    std::string_view screen;
    std::string_view table;
    int rowId = 0;
    std::string_view column;

    // The decoded price, or none (logged) when it is not above 0.
    std::optional<int> Decode(std::string_view encoded) const;
};

}  // namespace Pellagon

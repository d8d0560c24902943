#pragma once

#include "foundation/config/ConfigTexts.h"
#include "foundation/config/NamedEnum.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace Pellagon {

// A text cell read as an enum value: a member's exact name (letter case matters, nothing trimmed),
// or a decimal number, read as that value. Any other text throws std::invalid_argument naming it.
template <NamedEnum E>
E ParseEnumCell(std::string_view text) {
    if (auto member = EnumTryParse<E>(text))
        return *member;
    int number = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    if (!text.empty() && error == std::errc{} && stop == end)
        return static_cast<E>(number);
    throw std::invalid_argument(fmt::format(ConfigTexts::QueryEnumCellUnreadable, PellagonEnumTypeName(E{}), text));
}

}  // namespace Pellagon

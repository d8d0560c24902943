#pragma once

#include "foundation/config/ConfigTable.h"
#include "foundation/config/ConfigTexts.h"
#include "foundation/config/NamedEnum.h"
#include "foundation/i18n/I18nTexts.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace Pellagon {

// The row an extension function reads a column of: an enum value without a row is a programming
// error, thrown as std::invalid_argument naming the value and the table.
template <ConfRecord T, NamedEnum E>
const T& RequireRow(const ConfRow<T>& row, std::string_view extension, E value) {
    if (!row)
        throw std::invalid_argument(fmt::format(ConfigTexts::ExtensionNoRow, extension, PellagonEnumTypeName(E{}),
                                                EnumToString(value), ConfTableName<T>()));
    return *row;
}

// The blank text for the value 0, asked of no table; else the text read from the value's row.
template <NamedEnum E, class ReadText>
std::string BlankForZero(E value, ReadText readText) {
    if (EnumValue(value) == 0)
        return std::string(I18nTexts::BlankText);
    return readText();
}

}  // namespace Pellagon

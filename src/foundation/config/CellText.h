#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Pellagon::CellText {

// The culture-independent text conversions of configuration cells and encoded numbers: decimal
// integers with an optional sign, finite numbers with a point as decimal separator (not a number
// and the infinities are refused), truth values as the words true or false in any letter case;
// surrounding white space is allowed. A text that does not convert throws std::invalid_argument,
// a number out of the type's range std::out_of_range; both messages name the text.

// Trims carriage returns, spaces and tabs at both ends (the CSV cell trim).
std::string_view TrimCell(std::string_view text);
// Trims every white-space character at both ends.
std::string_view TrimSpace(std::string_view text);

std::int32_t ToInt32(std::string_view text);
std::int64_t ToInt64(std::string_view text);
std::int16_t ToInt16(std::string_view text);
std::uint8_t ToUInt8(std::string_view text);
float ToFloat(std::string_view text);
double ToDouble(std::string_view text);
bool ToBool(std::string_view text);

// Splits at every separator, keeping empty parts ("" gives one empty part).
std::vector<std::string> Split(std::string_view text, char separator);
// Splits at every occurrence of the separator text, leaving out empty parts.
std::vector<std::string> SplitDroppingEmpty(std::string_view text, std::string_view separator);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace Pellagon::CellText

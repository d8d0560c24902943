#include "foundation/config/CellText.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace Pellagon::CellText {
namespace {

std::string_view TrimOf(std::string_view text, std::string_view characters) {
    auto first = text.find_first_not_of(characters);
    if (first == std::string_view::npos)
        return {};
    auto last = text.find_last_not_of(characters);
    return text.substr(first, last - first + 1);
}

// White space trimmed and one leading plus sign dropped, as the number parsers expect.
std::string_view NumberBody(std::string_view text) {
    std::string_view body = TrimSpace(text);
    if (body.size() > 1 && body.front() == '+' && body[1] != '-' && body[1] != '+')
        body.remove_prefix(1);
    return body;
}

template <class T>
T Parse(std::string_view text, std::string_view kind, auto&&... format) {
    std::string_view body = NumberBody(text);
    T value{};
    auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value, format...);
    if (error == std::errc::result_out_of_range)
        throw std::out_of_range(fmt::format("'{}' is outside the range of {}", text, kind));
    if (error != std::errc{} || end != body.data() + body.size() || body.empty())
        throw std::invalid_argument(fmt::format("'{}' is not {}", text, kind));
    return value;
}

// Not a number and the infinities parse, but no rule of the game can take them.
template <class T>
T Finite(std::string_view text, std::string_view kind) {
    T value = Parse<T>(text, kind, std::chars_format::general);
    if (!std::isfinite(value))
        throw std::invalid_argument(fmt::format("'{}' is not a finite number", text));
    return value;
}

}  // namespace

std::string_view TrimCell(std::string_view text) {
    return TrimOf(text, "\r \t");
}

std::string_view TrimSpace(std::string_view text) {
    return TrimOf(text, " \t\n\v\f\r");
}

std::int32_t ToInt32(std::string_view text) {
    return Parse<std::int32_t>(text, "a 32-bit integer", 10);
}

std::int64_t ToInt64(std::string_view text) {
    return Parse<std::int64_t>(text, "a 64-bit integer", 10);
}

std::int16_t ToInt16(std::string_view text) {
    return Parse<std::int16_t>(text, "a 16-bit integer", 10);
}

std::uint8_t ToUInt8(std::string_view text) {
    return Parse<std::uint8_t>(text, "an unsigned 8-bit integer", 10);
}

float ToFloat(std::string_view text) {
    return Finite<float>(text, "a 32-bit number");
}

double ToDouble(std::string_view text) {
    return Finite<double>(text, "a 64-bit number");
}

bool ToBool(std::string_view text) {
    std::string_view body = TrimSpace(text);
    if (EqualsIgnoreCase(body, "true"))
        return true;
    if (EqualsIgnoreCase(body, "false"))
        return false;
    throw std::invalid_argument(fmt::format("'{}' is not a truth value", text));
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

std::vector<std::string> SplitDroppingEmpty(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    if (separator.empty()) {
        if (!text.empty())
            parts.emplace_back(text);
        return parts;
    }
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t at = text.find(separator, start);
        std::size_t stop = at == std::string_view::npos ? text.size() : at;
        if (stop > start)
            parts.emplace_back(text.substr(start, stop - start));
        if (at == std::string_view::npos)
            break;
        start = at + separator.size();
    }
    return parts;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace Pellagon::CellText

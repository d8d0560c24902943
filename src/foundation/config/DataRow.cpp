/*
 * Looks up a cell by position or by column name and turns its text into the type asked for. The
 * two Cell overloads do the lookup, CellText does the conversion, and the number array getters
 * split the cell first and then convert it part by part. Lookup by position is strict and throws,
 * while lookup by name falls back to a default text, which then goes through the same conversion
 * as a real cell. Nothing is cached, so each call parses the text again.
 */
#include "foundation/config/DataRow.h"

#include "foundation/config/CellText.h"
#include "foundation/config/ConfigTexts.h"
#include "foundation/core/BaseDebug.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Pellagon {
namespace {

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty: it would match everywhere and the loop
// would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Keeps the order of the parts. An exception from convert passes through, so one bad part fails
// the whole list.
template <class T>
std::vector<T> Converted(const std::vector<std::string>& parts, T (*convert)(std::string_view)) {
    std::vector<T> values;
    values.reserve(parts.size());
    for (const std::string& part : parts)
        values.push_back(convert(part));
    return values;
}

// Dropped parts shift the later ones: if the separator were '|', 3||7 would give two parts, with 7
// at index 1.
std::vector<std::string> SplitDefault(const std::string& cell) {
    return CellText::SplitDroppingEmpty(cell, ConfigTexts::RowArraySeparator);
}

}  // namespace

// The reference points into _values, so it holds only until the row's values are set again or the
// row is gone.
const std::string& DataRow::Cell(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _values.size())
        throw std::out_of_range(fmt::format("DataRow: column {} is out of range ({} cells)", index, _values.size()));
    return _values[static_cast<std::size_t>(index)];
}

// Returns a copy, because the default text is built on the spot. A row without column names, an
// unknown name and a row with fewer cells than the header all end in the same log and default
// text. Of two columns with one name, the first is read.
std::string DataRow::Cell(std::string_view name) const {
    if (_fields) {
        auto found = std::find(_fields->begin(), _fields->end(), name);
        auto index = static_cast<std::size_t>(found - _fields->begin());
        if (found != _fields->end() && index < _values.size())
            return _values[index];
    }
    BaseDebug::Log(fmt::format(ConfigTexts::LogRowUnknownColumn, name));
    return std::string(ConfigTexts::RowUnknownColumnText);
}

std::string DataRow::getString(int index) const {
    return Cell(index);
}

// Only this overload converts line breaks; getKeyString and the overload by position give the
// cell's text unchanged.
std::string DataRow::getString(std::string_view name) const {
    std::string text = Cell(name);
    ReplaceAll(text, ConfigTexts::RowEscapedLineBreak, ConfigTexts::RowLineBreak);
    ReplaceAll(text, ConfigTexts::RowMarkupLineBreak, ConfigTexts::RowLineBreak);
    return text;
}

std::string DataRow::getKeyString(std::string_view name) const {
    return Cell(name);
}

// No text is rejected: whatever is not exactly the false marker reads as true.
bool DataRow::getBool(int index) const {
    return Cell(index) != ConfigTexts::RowFalseMarker;
}

bool DataRow::getBool(std::string_view name) const {
    return Cell(name) != ConfigTexts::RowFalseMarker;
}

// The result is unsigned despite the name, so it holds 0 to 255.
std::uint8_t DataRow::getInt8(int index) const {
    return CellText::ToUInt8(Cell(index));
}

std::uint8_t DataRow::getInt8(std::string_view name) const {
    return CellText::ToUInt8(Cell(name));
}

std::int16_t DataRow::getInt16(int index) const {
    return CellText::ToInt16(Cell(index));
}

std::int16_t DataRow::getInt16(std::string_view name) const {
    return CellText::ToInt16(Cell(name));
}

std::int32_t DataRow::getInt32(int index) const {
    return CellText::ToInt32(Cell(index));
}

std::int32_t DataRow::getInt32(std::string_view name) const {
    return CellText::ToInt32(Cell(name));
}

std::int64_t DataRow::getInt64(int index) const {
    return CellText::ToInt64(Cell(index));
}

std::int64_t DataRow::getInt64(std::string_view name) const {
    return CellText::ToInt64(Cell(name));
}

float DataRow::getFloat32(int index) const {
    return CellText::ToFloat(Cell(index));
}

float DataRow::getFloat32(std::string_view name) const {
    return CellText::ToFloat(Cell(name));
}

double DataRow::getFloat64(int index) const {
    return CellText::ToDouble(Cell(index));
}

double DataRow::getFloat64(std::string_view name) const {
    return CellText::ToDouble(Cell(name));
}

std::vector<std::string> DataRow::getStringArray(int index, std::string_view separator) const {
    return CellText::SplitDroppingEmpty(Cell(index), separator);
}

std::vector<std::string> DataRow::getStringArray(std::string_view name, std::string_view separator) const {
    return CellText::SplitDroppingEmpty(Cell(name), separator);
}

std::vector<std::int32_t> DataRow::getInt32Array(int index, std::string_view separator) const {
    return Converted(getStringArray(index, separator), &CellText::ToInt32);
}

std::vector<float> DataRow::getFloat32Array(int index, std::string_view separator) const {
    return Converted(getStringArray(index, separator), &CellText::ToFloat);
}

std::vector<std::int32_t> DataRow::getInt32Array(std::string_view name) const {
    return Converted(SplitDefault(Cell(name)), &CellText::ToInt32);
}

std::vector<float> DataRow::getFloat32Array(std::string_view name) const {
    return Converted(SplitDefault(Cell(name)), &CellText::ToFloat);
}

std::vector<std::int16_t> DataRow::getInt16Array(std::string_view name) const {
    return Converted(SplitDefault(Cell(name)), &CellText::ToInt16);
}

std::vector<std::uint8_t> DataRow::getInt8Array(std::string_view name) const {
    return Converted(SplitDefault(Cell(name)), &CellText::ToUInt8);
}

}  // namespace Pellagon

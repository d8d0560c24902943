#pragma once

#include "foundation/config/CellList.h"
#include "foundation/config/CellText.h"
#include "foundation/config/ConfigTexts.h"
#include "foundation/config/DataTable.h"
#include "foundation/config/RangeInt.h"
#include "foundation/config/StringEnum.h"
#include "foundation/util/OrderedMap.h"

#include <concepts>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Pellagon {

// The types a configuration cell converts to (texts are taken as they stand).
template <class T>
concept ConfCellType = std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, bool> ||
                       std::same_as<T, ListInt> || std::same_as<T, ListString> ||
                       std::same_as<T, RangeInt> || std::same_as<T, StringEnum>;

// Reads the CSV text of a configuration table into records. The dialect: a header row of column
// names (a cell starting with the comment marker is skipped); comma-separated cells trimmed of
// spaces, tabs and carriage returns; a double quote only switches quoting on and off, so a doubled
// quote is no escape and quotes never reach a cell; tabs outside quotes are dropped. Columns bind to
// the record's declared columns by name without regard to case, so their order is free.
//
// The splitter shares one cell builder and one cell list per thread: parseLine's result is
// overwritten by the next split. A bad cell or a short line is logged with the table, line and
// column, and the row is kept with that member at its default.
class CSVService {
public:
    // Column name to 0-based column number, in the order names first appear.
    using HeaderMap = OrderedMap<std::string, int>;

    // The records of the text in file order. `source` names the table in the logs. Throws
    // std::runtime_error when the text has no line at all.
    template <class T>
    static std::vector<T> LoadObjects(std::string_view csvData, std::string_view source = {});

    static HeaderMap ParseHeader(std::string_view header);

    // The cells of one line: the shared list, emptied by the next call.
    static const std::vector<std::string>& parseLine(std::string_view line);
    // The same split into a new list; a line ending inside quotes is noted at Log level only.
    static std::vector<std::string> parseLine2(std::string_view line);

    // Fills one record from one data line; true when at least one column bound to a member.
    template <class T>
    static bool ParseLineToObject(std::string_view line, const HeaderMap& header, T& destObject);

    // Binds one cell to the record's column of that name; true when the column exists.
    template <class T>
    static bool SetField(std::string_view fieldName, std::string_view value, T& destObject);

    // The cell converted to T, or nullopt after a logged error.
    template <ConfCellType T>
    static std::optional<T> ParseString(std::string_view strValue);

    // A text resource of the app; a blank path or a missing resource logs a warning and gives none.
    static std::optional<std::string> Load(std::string_view path);

    // Row-oriented reading of a text resource (no table of the game is read this way).
    static CSVService& getInstance();
    DataTable FetchRows(std::string_view file_name);

private:
    struct Line {
        int number;  // 1-based line number in the text
        std::string_view text;
    };
    // The text split at line feeds, empty parts left out.
    static std::vector<Line> SplitLines(std::string_view text);
    // An editor's byte-order mark would stick to the first column's name; it goes with a warning.
    static std::string_view WithoutByteOrderMark(std::string_view text);
    static void ClearLine();

    // What the logs name: the table, the line and the column being read on this thread.
    static void SetSource(std::string_view source);
    static void SetLineNumber(int number);
    static void SetColumn(std::string_view column);
    static void LogShortLine(std::string_view column, std::string_view line);
    static void LogBindFailed(std::string_view column, std::string_view line, const std::exception& error);
};

template <class T>
std::vector<T> CSVService::LoadObjects(std::string_view csvData, std::string_view source) {
    SetSource(source);
    std::vector<Line> lines = SplitLines(WithoutByteOrderMark(csvData));
    if (lines.empty()) {
        SetSource({});
        throw std::runtime_error(std::string(ConfigTexts::LogNoHeader));
    }
    SetLineNumber(lines.front().number);
    HeaderMap header = ParseHeader(CellText::TrimCell(lines.front().text));
    std::vector<T> records;
    records.reserve(lines.size() - 1);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        SetLineNumber(lines[i].number);
        T record{};
        if (ParseLineToObject(lines[i].text, header, record))
            records.push_back(std::move(record));
    }
    SetSource({});
    return records;
}

template <class T>
bool CSVService::ParseLineToObject(std::string_view line, const HeaderMap& header, T& destObject) {
    const std::vector<std::string>& cells = parseLine(line);
    bool bound = false;
    for (const auto& [name, index] : header) {
        if (static_cast<std::size_t>(index) >= cells.size()) {
            LogShortLine(name, line);
            continue;
        }
        try {
            bound = SetField(name, cells[static_cast<std::size_t>(index)], destObject) || bound;
        } catch (const std::exception& error) {
            LogBindFailed(name, line, error);
        }
    }
    ClearLine();
    return bound;
}

template <class T>
bool CSVService::SetField(std::string_view fieldName, std::string_view value, T& destObject) {
    for (const auto& column : ConfColumnsOf(static_cast<const T*>(nullptr))) {
        if (!CellText::EqualsIgnoreCase(column.name, fieldName))
            continue;
        SetColumn(column.name);
        column.set(destObject, value);
        return true;
    }
    return false;
}

template <>
std::optional<int> CSVService::ParseString<int>(std::string_view strValue);
template <>
std::optional<float> CSVService::ParseString<float>(std::string_view strValue);
template <>
std::optional<bool> CSVService::ParseString<bool>(std::string_view strValue);
template <>
std::optional<ListInt> CSVService::ParseString<ListInt>(std::string_view strValue);
template <>
std::optional<ListString> CSVService::ParseString<ListString>(std::string_view strValue);
template <>
std::optional<RangeInt> CSVService::ParseString<RangeInt>(std::string_view strValue);
template <>
std::optional<StringEnum> CSVService::ParseString<StringEnum>(std::string_view strValue);

}  // namespace Pellagon

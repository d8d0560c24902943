#include "foundation/config/CSVService.h"

#include "foundation/core/BaseDebug.h"
#include "platform/Resources.h"

#include <fmt/format.h>

namespace Pellagon {
namespace {

// The splitter's shared work objects and what the logs name, one set per thread.
struct ReadState {
    std::string cell;
    std::vector<std::string> cells;
    std::string source;
    int line = 0;
    std::string column;
};

ReadState& State() {
    thread_local ReadState state;
    return state;
}

std::string_view SourceName() {
    const std::string& source = State().source;
    return source.empty() ? std::string_view("(text)") : std::string_view(source);
}

void EndCell(std::vector<std::string>& cells, std::string& cell) {
    cells.emplace_back(CellText::TrimCell(cell));
    cell.clear();
}

// Splits a non-empty line into cells; true when it ends inside quotes.
bool SplitCells(std::string_view line, std::vector<std::string>& cells, std::string& cell) {
    bool quoted = false;
    for (char c : line) {
        if (quoted) {
            if (c == '"')
                quoted = false;
            else
                cell += c;
            continue;
        }
        switch (c) {
            case '\t':
                break;
            case '"':
                quoted = true;
                break;
            case ',':
                EndCell(cells, cell);
                break;
            default:
                cell += c;
        }
    }
    EndCell(cells, cell);
    return quoted;
}

template <class T, class Convert>
std::optional<T> Converted(std::string_view cell, Convert&& convert) {
    try {
        return convert();
    } catch (const std::exception& error) {
        const ReadState& state = State();
        BaseDebug::LogError(fmt::format(ConfigTexts::LogCellFailed, SourceName(), state.line, state.column,
                                        error.what(), cell));
        return std::nullopt;
    }
}

template <class T>
T ListOf(std::string_view cell, auto&& convertPart) {
    if (cell.empty())
        return T(0);
    std::vector<std::string> parts = CellText::Split(cell, ConfigTexts::CellListSeparator);
    T list(static_cast<int>(parts.size()));
    for (int i = 0; i < list.Length(); ++i)
        list[i] = convertPart(parts[static_cast<std::size_t>(i)]);
    return list;
}

}  // namespace

const std::vector<std::string>& CSVService::parseLine(std::string_view line) {
    ReadState& state = State();
    state.cells.clear();
    state.cell.clear();
    if (line.empty())
        return state.cells;
    if (SplitCells(line, state.cells, state.cell))
        BaseDebug::LogError(fmt::format(ConfigTexts::LogUnclosedQuote, line));
    return state.cells;
}

std::vector<std::string> CSVService::parseLine2(std::string_view line) {
    std::vector<std::string> cells;
    if (line.empty())
        return cells;
    std::string cell;
    if (SplitCells(line, cells, cell))
        BaseDebug::Log(ConfigTexts::LogUnclosedQuoteRow);
    return cells;
}

CSVService::HeaderMap CSVService::ParseHeader(std::string_view header) {
    HeaderMap map;
    const std::vector<std::string>& cells = parseLine(header);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::string_view name = CellText::TrimSpace(cells[i]);
        if (name.starts_with(ConfigTexts::ColumnCommentMarker))
            continue;
        map[std::string(name)] = static_cast<int>(i);
    }
    ClearLine();
    return map;
}

std::vector<CSVService::Line> CSVService::SplitLines(std::string_view text) {
    std::vector<Line> lines;
    int number = 1;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        std::size_t stop = end == std::string_view::npos ? text.size() : end;
        if (stop > start)
            lines.push_back({number, text.substr(start, stop - start)});
        if (end == std::string_view::npos)
            break;
        start = end + 1;
        ++number;
    }
    return lines;
}

std::string_view CSVService::WithoutByteOrderMark(std::string_view text) {
    if (!text.starts_with(ConfigTexts::ByteOrderMark))
        return text;
    BaseDebug::LogWarning(fmt::format(ConfigTexts::LogByteOrderMark, SourceName()));
    return text.substr(ConfigTexts::ByteOrderMark.size());
}

void CSVService::ClearLine() {
    State().cells.clear();
    State().cell.clear();
}

void CSVService::SetSource(std::string_view source) {
    State().source = source;
}

void CSVService::SetLineNumber(int number) {
    State().line = number;
}

void CSVService::SetColumn(std::string_view column) {
    State().column = column;
}

void CSVService::LogShortLine(std::string_view column, std::string_view line) {
    BaseDebug::LogWarning(fmt::format(ConfigTexts::LogShortLine, SourceName(), State().line, column, line));
}

void CSVService::LogBindFailed(std::string_view column, std::string_view line, const std::exception& error) {
    BaseDebug::LogError(
        fmt::format(ConfigTexts::LogBindFailed, SourceName(), State().line, column, line, error.what()));
}

template <>
std::optional<int> CSVService::ParseString<int>(std::string_view strValue) {
    return Converted<int>(strValue, [&] { return CellText::ToInt32(strValue); });
}

template <>
std::optional<float> CSVService::ParseString<float>(std::string_view strValue) {
    return Converted<float>(strValue, [&] { return CellText::ToFloat(strValue); });
}

template <>
std::optional<bool> CSVService::ParseString<bool>(std::string_view strValue) {
    return Converted<bool>(strValue, [&] { return CellText::ToBool(strValue); });
}

template <>
std::optional<ListInt> CSVService::ParseString<ListInt>(std::string_view strValue) {
    return Converted<ListInt>(strValue, [&] {
        return ListOf<ListInt>(strValue, [](const std::string& part) { return CellText::ToInt32(part); });
    });
}

template <>
std::optional<ListString> CSVService::ParseString<ListString>(std::string_view strValue) {
    return Converted<ListString>(strValue, [&] {
        return ListOf<ListString>(strValue, [](const std::string& part) { return part; });
    });
}

template <>
std::optional<RangeInt> CSVService::ParseString<RangeInt>(std::string_view strValue) {
    return Converted<RangeInt>(strValue, [&] {
        if (strValue.empty())
            return RangeInt(0, 0);
        std::vector<std::string> parts = CellText::Split(strValue, ConfigTexts::CellListSeparator);
        if (parts.size() < 2)
            throw std::invalid_argument("a range needs a minimum and a maximum");
        return RangeInt(CellText::ToInt32(parts[0]), CellText::ToInt32(parts[1]));
    });
}

template <>
std::optional<StringEnum> CSVService::ParseString<StringEnum>(std::string_view strValue) {
    return Converted<StringEnum>(strValue, [&] { return StringEnum(std::string(strValue)); });
}

std::optional<std::string> CSVService::Load(std::string_view path) {
    if (CellText::TrimSpace(path).empty()) {
        BaseDebug::LogWarning(ConfigTexts::LogBlankResourcePath);
        return std::nullopt;
    }
    std::optional<std::string> text = Platform::Resources::LoadText(path);
    if (!text)
        BaseDebug::LogWarning(fmt::format(ConfigTexts::LogMissingResource, path));
    return text;
}

CSVService& CSVService::getInstance() {
    static CSVService instance;
    return instance;
}

DataTable CSVService::FetchRows(std::string_view file_name) {
    DataTable table;
    std::optional<std::string> text = Load(file_name);
    if (!text) {
        BaseDebug::Log(fmt::format(ConfigTexts::LogFetchMissing, file_name));
        return table;
    }
    std::vector<Line> lines = SplitLines(*text);
    if (lines.empty())
        return table;
    table.setFileds(parseLine2(CellText::TrimCell(lines.front().text)));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        DataRow row;
        row.setValues(parseLine2(CellText::TrimCell(lines[i].text)));
        table.insertRow(std::move(row));
    }
    return table;
}

}  // namespace Pellagon

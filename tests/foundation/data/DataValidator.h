#pragma once

// The data validator: reads configuration tables from CSV files through the game's own reader (its
// header map, line splitter and each record's declared columns) and collects every fault it finds,
// named for the person who edits the data: table, row and column.

#include "foundation/config/CSVService.h"
#include "foundation/config/CellText.h"
#include "foundation/config/ConfColumns.h"
#include "foundation/config/ConfTables.h"
#include "foundation/config/ConfigTexts.h"
#include "platform/EngineLog.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Pellagon::DataTests {

enum class FaultKind {
    MissingTable,      // no CSV file for the table
    ByteOrderMark,     // the file starts with a UTF-8 byte-order mark
    UnknownColumn,     // a header name that matches no column of the record
    ShortLine,         // a line with fewer cells than the header
    BadCell,           // a cell the reader cannot convert
    RepeatedId,        // two rows with one Id
    BadName,           // a text that must name an enum member and does not
    MissingReference,  // a reference to a row that does not exist
    ShortRoster,       // a club without the players its line-up needs
    OversizedDivision, // more clubs in a division than its schedules can pair
    BonusLength,       // a club bonus list whose length differs from its bonus rows
    IncompleteTable,   // a table of fixed ids that lacks one of them or holds one too many
    NotRising,         // a level or step table whose values do not rise strictly
    MissingAgeRow,     // a career age without its cool-down or age row
    BadEnergyCost,     // a played stage without an energy cost in range
    BadMatchup,        // a matchup entry that does not parse within its template's slots
    ScheduleClash,     // two match days of one competition on one day, or a club twice on a day
    BadReward,         // a reward text that does not parse or names no item
    BadPrice,          // an encoded price that does not decode above 0
    MissingKey,        // a localised cell whose key the localisation table lacks
    MissingTranslation, // a localisation row without a text for every language
};

inline std::string_view FaultKindName(FaultKind kind) {
    static constexpr std::string_view names[] = {
        "missing table", "byte-order mark", "unknown column", "short line", "bad cell",
        "repeated id", "bad name", "missing reference", "short roster", "oversized division",
        "bonus length", "incomplete table", "not rising", "missing age row", "bad energy cost",
        "bad matchup", "schedule clash", "bad reward", "bad price", "missing key", "missing translation"};
    return names[static_cast<int>(kind)];
}

struct DataFault {
    FaultKind kind;
    std::string table;
    std::string row;     // "line 12 (Id 101)"; empty for a fault of the whole file
    std::string column;  // empty for a fault of the whole row
    std::string problem;
};

inline std::ostream& operator<<(std::ostream& out, const DataFault& fault) {
    out << fault.table;
    if (!fault.row.empty())
        out << ", " << fault.row;
    if (!fault.column.empty())
        out << ", column " << fault.column;
    return out << ": " << FaultKindName(fault.kind) << ": " << fault.problem;
}

// How a fault names a row: "line 12 (Id 101)".
inline std::string RowName(int line, int id) { return fmt::format("line {} (Id {})", line, id); }

// A record with the line of its CSV file.
template <class T>
struct DataRow {
    T record;
    int line = 0;

    std::string Name() const { return RowName(line, record.Id); }
};

// One data set: a list of folders of CSV files. A table is read from the last folder that has its
// file, so a fixture folder can override a few tables of a sound base. Each table is read once, on
// first use, and its file-level faults are recorded then.
class DataValidator {
public:
    explicit DataValidator(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

    // The tables the game ships.
    static std::filesystem::path ShippedFolder() {
        return std::filesystem::path(PELLAGON_SOURCE_DIR) / "resources" / "config";
    }

    template <ConfRecord T>
    const std::vector<DataRow<T>>& Rows() {
        auto found = tables_.find(typeid(T));
        if (found == tables_.end()) {
            auto table = std::make_shared<std::vector<DataRow<T>>>(Read<T>());
            found = tables_.emplace(typeid(T), table).first;
        }
        return *std::static_pointer_cast<std::vector<DataRow<T>>>(found->second);
    }

    // Reads every table the game loads (ConfTables), so that each one's file, columns, cells and
    // ids are checked.
    void ReadEveryTable() {
        ConfTables::ForEach([this]<ConfRecord T>() { Rows<T>(); });
    }

    void AddFault(FaultKind kind, std::string_view table, std::string row, std::string column,
                  std::string problem) {
        faults_.push_back({kind, std::string(table), std::move(row), std::move(column), std::move(problem)});
    }

    const std::vector<DataFault>& Faults() const { return faults_; }

    // Every fault as one line each, for a test's failure message.
    std::string Report() const {
        std::ostringstream out;
        for (const DataFault& fault : faults_)
            out << fault << '\n';
        return out.str();
    }

private:
    struct Line {
        int number;
        std::string text;
    };

    std::optional<std::filesystem::path> FileOf(std::string_view table) const {
        for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder) {
            std::filesystem::path file = *folder / (std::string(table) + ".csv");
            if (std::filesystem::exists(file))
                return file;
        }
        return std::nullopt;
    }

    static std::string ReadFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The lines of the text with their 1-based numbers, empty lines left out, as the reader sees them.
    static std::vector<Line> SplitLines(const std::string& text) {
        std::vector<Line> lines;
        std::size_t start = 0;
        for (int number = 1; start <= text.size(); ++number) {
            std::size_t end = std::min(text.find('\n', start), text.size());
            if (end > start)
                lines.push_back({number, text.substr(start, end - start)});
            start = end + 1;
        }
        return lines;
    }

    // The warnings and errors the reader logged since the last call.
    static std::vector<std::string> TakeReaderLog() {
        std::vector<std::string> lines = Platform::EngineLog::RecentLines();
        if (!lines.empty())
            Platform::EngineLog::ClearRecent();
        std::erase_if(lines, [](const std::string& line) { return line.starts_with("info"); });
        return lines;
    }

    // The lines of the table's file, the header first; none when the file is missing or empty (a
    // fault of the whole file, as is a byte-order mark).
    std::vector<Line> ReadTableLines(const std::string& table) {
        std::optional<std::filesystem::path> file = FileOf(table);
        if (!file) {
            AddFault(FaultKind::MissingTable, table, "", "", "no " + table + ".csv in the data folders");
            return {};
        }
        std::string text = ReadFile(*file);
        if (text.starts_with("\xEF\xBB\xBF"))
            AddFault(FaultKind::ByteOrderMark, table, "", "", "the file must be UTF-8 without a byte-order mark");
        std::vector<Line> lines = SplitLines(text);
        if (lines.empty())
            AddFault(FaultKind::MissingTable, table, "", "", "the file has no header line");
        return lines;
    }

    // The record's column of every header cell (NoColumn for a comment or an unknown name), in
    // header order. An unknown name is a fault: the reader would drop its cells without a word.
    static constexpr std::size_t NoColumn = static_cast<std::size_t>(-1);
    std::vector<std::size_t> BindHeader(const std::string& table, const std::string& header,
                                        const std::vector<std::string_view>& columnNames) {
        std::vector<std::size_t> bound;
        std::vector<std::string> cells = CSVService::parseLine(CellText::TrimCell(header));
        for (const std::string& raw : cells) {
            std::string name(CellText::TrimSpace(raw));
            std::size_t column = NoColumn;
            for (std::size_t i = 0; i < columnNames.size(); ++i)
                if (CellText::EqualsIgnoreCase(columnNames[i], name))
                    column = i;
            if (column == NoColumn && !name.starts_with(ConfigTexts::ColumnCommentMarker))
                AddFault(FaultKind::UnknownColumn, table, "", name, "matches no column of the record");
            bound.push_back(column);
        }
        return bound;
    }

    // Whether the line reaches the header's cell number at; a line too short is a fault of that
    // cell's column.
    bool HasCell(const std::string& table, const Line& line, std::size_t at, std::size_t cells,
                 std::size_t headerCells, std::string_view column) {
        if (at < cells)
            return true;
        AddFault(FaultKind::ShortLine, table, fmt::format("line {}", line.number), std::string(column),
                 fmt::format("the line has {} cells, the header {}", cells, headerCells));
        return false;
    }

    // What went wrong binding one cell: the thrown error and what the reader logged meanwhile.
    void ReportCell(const std::string& table, int line, std::string_view column, const std::string& cell,
                    std::string problem) {
        for (const std::string& logged : TakeReaderLog())
            problem += (problem.empty() ? "" : "; ") + logged;
        if (!problem.empty())
            AddFault(FaultKind::BadCell, table, fmt::format("line {}", line), std::string(column),
                     fmt::format("cell '{}': {}", cell, problem));
    }

    // Ids with the lines that hold them, in file order; every repeat is a fault.
    void CheckUniqueIds(const std::string& table, const std::vector<std::pair<int, int>>& idLines) {
        std::unordered_map<int, int> firstLine;
        for (const auto& [id, line] : idLines) {
            auto [found, inserted] = firstLine.emplace(id, line);
            if (!inserted)
                AddFault(FaultKind::RepeatedId, table, RowName(line, id), "Id",
                         fmt::format("line {} has this Id already", found->second));
        }
    }

    // The record-specific part of reading is kept to the least: most of the work above is shared
    // by every record type, so that a test reading many tables stays quick to compile.
    template <ConfRecord T>
    std::vector<DataRow<T>> Read() {
        const std::string table(ConfTableName<T>());
        std::vector<Line> lines = ReadTableLines(table);
        if (lines.empty())
            return {};
        const std::vector<ConfColumn<T>>& columns = ConfColumns<T>();
        std::vector<std::string_view> names;
        for (const ConfColumn<T>& column : columns)
            names.push_back(column.name);
        std::vector<std::size_t> bound = BindHeader(table, lines.front().text, names);
        std::vector<DataRow<T>> rows;
        std::vector<std::pair<int, int>> idLines;
        TakeReaderLog();
        for (auto line = std::next(lines.begin()); line != lines.end(); ++line) {
            DataRow<T>& row = rows.emplace_back(DataRow<T>{T{}, line->number});
            std::vector<std::string> cells = CSVService::parseLine(line->text);
            for (std::size_t i = 0; i < bound.size(); ++i) {
                const std::size_t column = bound[i];
                if (column == NoColumn || !HasCell(table, *line, i, cells.size(), bound.size(), names[column]))
                    continue;
                ReportCell(table, line->number, names[column], cells[i], TrySet(columns[column], row.record, cells[i]));
            }
            idLines.emplace_back(row.record.Id, row.line);
        }
        CheckUniqueIds(table, idLines);
        return rows;
    }

    // The error a column's binding threw, or nothing.
    template <ConfRecord T>
    static std::string TrySet(const ConfColumn<T>& column, T& record, const std::string& cell) {
        try {
            column.set(record, cell);
        } catch (const std::exception& error) {
            return error.what();
        }
        return {};
    }

    std::vector<std::filesystem::path> folders_;
    std::map<std::type_index, std::shared_ptr<void>> tables_;
    std::vector<DataFault> faults_;
};

}  // namespace Pellagon::DataTests

#pragma once

// The data validator: reads configuration tables from CSV files through the game's own reader (its
// header map, line splitter and each record's declared columns) and collects every fault it finds,
// named for the person who edits the data: table, row and column.

#include "foundation/config/CSVService.h"
#include "foundation/config/CellText.h"
#include "foundation/config/ConfColumns.h"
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

// A record with the line of its CSV file.
template <class T>
struct DataRow {
    T record;
    int line = 0;

    std::string Name() const { return fmt::format("line {} (Id {})", line, record.Id); }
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

    template <ConfRecord T>
    std::vector<DataRow<T>> Read() {
        const std::string table(ConfTableName<T>());
        std::optional<std::filesystem::path> file = FileOf(table);
        if (!file) {
            AddFault(FaultKind::MissingTable, table, "", "", "no " + table + ".csv in the data folders");
            return {};
        }
        std::string text = ReadFile(*file);
        if (text.starts_with("\xEF\xBB\xBF"))
            AddFault(FaultKind::ByteOrderMark, table, "", "", "the file must be UTF-8 without a byte-order mark");
        std::vector<Line> lines = SplitLines(text);
        if (lines.empty()) {
            AddFault(FaultKind::MissingTable, table, "", "", "the file has no header line");
            return {};
        }
        std::vector<const ConfColumn<T>*> columns = BindHeader<T>(table, lines.front().text);
        std::vector<DataRow<T>> rows;
        TakeReaderLog();
        for (auto line = std::next(lines.begin()); line != lines.end(); ++line)
            rows.push_back(ReadLine<T>(table, *line, columns));
        CheckUniqueIds(table, rows);
        return rows;
    }

    // The record column of every header cell (nullptr for a comment or an unknown name), in
    // header order. An unknown name is a fault: the reader would drop its cells without a word.
    template <ConfRecord T>
    std::vector<const ConfColumn<T>*> BindHeader(const std::string& table, const std::string& header) {
        std::vector<const ConfColumn<T>*> bound;
        std::vector<std::string> names = CSVService::parseLine(CellText::TrimCell(header));
        for (const std::string& raw : names) {
            std::string name(CellText::TrimSpace(raw));
            const ConfColumn<T>* column = nullptr;
            for (const ConfColumn<T>& candidate : ConfColumns<T>())
                if (CellText::EqualsIgnoreCase(candidate.name, name))
                    column = &candidate;
            if (!column && !name.starts_with(ConfigTexts::ColumnCommentMarker))
                AddFault(FaultKind::UnknownColumn, table, "", name, "matches no column of the record");
            bound.push_back(column);
        }
        return bound;
    }

    template <ConfRecord T>
    DataRow<T> ReadLine(const std::string& table, const Line& line,
                        const std::vector<const ConfColumn<T>*>& columns) {
        DataRow<T> row{T{}, line.number};
        std::vector<std::string> cells = CSVService::parseLine(line.text);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (!columns[i])
                continue;
            if (i >= cells.size()) {
                AddFault(FaultKind::ShortLine, table, fmt::format("line {}", line.number), columns[i]->name,
                         fmt::format("the line has {} cells, the header {}", cells.size(), columns.size()));
                continue;
            }
            BindCell(table, line.number, *columns[i], cells[i], row.record);
        }
        return row;
    }

    template <ConfRecord T>
    void BindCell(const std::string& table, int line, const ConfColumn<T>& column, const std::string& cell,
                  T& record) {
        std::string problem;
        try {
            column.set(record, cell);
        } catch (const std::exception& error) {
            problem = error.what();
        }
        for (const std::string& logged : TakeReaderLog())
            problem += (problem.empty() ? "" : "; ") + logged;
        if (!problem.empty())
            AddFault(FaultKind::BadCell, table, fmt::format("line {}", line), column.name,
                     fmt::format("cell '{}': {}", cell, problem));
    }

    template <ConfRecord T>
    void CheckUniqueIds(const std::string& table, const std::vector<DataRow<T>>& rows) {
        std::unordered_map<int, int> firstLine;
        for (const DataRow<T>& row : rows) {
            auto [found, inserted] = firstLine.emplace(row.record.Id, row.line);
            if (!inserted)
                AddFault(FaultKind::RepeatedId, table, row.Name(), "Id",
                         fmt::format("line {} has this Id already", found->second));
        }
    }

    std::vector<std::filesystem::path> folders_;
    std::map<std::type_index, std::shared_ptr<void>> tables_;
    std::vector<DataFault> faults_;
};

}  // namespace Pellagon::DataTests

#pragma once

// The data validator: reads configuration tables from CSV files through the game's own reader (its
// header map, line splitter and each record's declared columns) and collects every fault it finds,
// named for the person who edits the data: table, row and column.

#include "foundation/config/ConfTables.h"

#include <fmt/format.h>

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <typeindex>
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
//
// Reading is compiled once per record type, in the slice units (DataValidatorRead*.cpp); a test
// reaches a table through a type-erased lookup, so that including this header stays cheap.
class DataValidator {
public:
    explicit DataValidator(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

    // The tables the game ships.
    static std::filesystem::path ShippedFolder();

    template <ConfRecord T>
    const std::vector<DataRow<T>>& Rows() {
        return *static_cast<const std::vector<DataRow<T>>*>(Table(typeid(T)));
    }

    // Reads every table the game loads (ConfTables), so that each one's file, columns, cells and
    // ids are checked.
    void ReadEveryTable();

    void AddFault(FaultKind kind, std::string_view table, std::string row, std::string column,
                  std::string problem);

    const std::vector<DataFault>& Faults() const { return faults_; }

    // Every fault as one line each, for a test's failure message.
    std::string Report() const;

    // How one listed table is read; the slices of the list are defined in DataValidatorRead.h.
    struct TableRead {
        std::type_index type;
        std::shared_ptr<void> (*read)(DataValidator&);
    };
    static constexpr std::size_t ReadSlices = 4;
    template <std::size_t Slice>
    static std::vector<TableRead> ReadSlice();

private:
    struct Line {
        int number;
        std::string text;
    };
    static constexpr std::size_t NoColumn = static_cast<std::size_t>(-1);

    static const std::vector<TableRead>& Reads();
    const void* Table(std::type_index type);

    std::optional<std::filesystem::path> FileOf(std::string_view table) const;
    std::vector<Line> ReadTableLines(const std::string& table);
    std::vector<std::size_t> BindHeader(const std::string& table, const std::string& header,
                                        const std::vector<std::string_view>& columnNames);
    bool HasCell(const std::string& table, const Line& line, std::size_t at, std::size_t cells,
                 std::size_t headerCells, std::string_view column);
    void ReportCell(const std::string& table, int line, std::string_view column, const std::string& cell,
                    std::string problem);
    void CheckUniqueIds(const std::string& table, const std::vector<std::pair<int, int>>& idLines);
    static std::vector<Line> SplitLines(const std::string& text);
    static std::vector<std::string> TakeReaderLog();

    template <ConfRecord T>
    std::vector<DataRow<T>> Read();

    std::vector<std::filesystem::path> folders_;
    std::map<std::type_index, std::shared_ptr<void>> tables_;
    std::vector<DataFault> faults_;
};

}  // namespace Pellagon::DataTests

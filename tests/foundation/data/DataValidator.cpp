#include "foundation/data/DataValidator.h"

#include "foundation/config/CSVService.h"
#include "foundation/config/CellText.h"
#include "foundation/config/ConfigTexts.h"
#include "platform/AppPaths.h"
#include "platform/EngineLog.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace Pellagon::DataTests {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::filesystem::path DataValidator::ShippedFolder() {
    return Platform::AppPaths::SourceDir() / "resources" / "config";
}

const std::vector<DataValidator::TableRead>& DataValidator::Reads() {
    static const std::vector<TableRead> reads = [] {
        std::vector<TableRead> all;
        [&]<std::size_t... Slice>(std::index_sequence<Slice...>) {
            (std::ranges::copy(ReadSlice<Slice>(), std::back_inserter(all)), ...);
        }(std::make_index_sequence<ReadSlices>{});
        return all;
    }();
    return reads;
}

const void* DataValidator::Table(std::type_index type) {
    auto found = tables_.find(type);
    if (found == tables_.end()) {
        auto read = std::ranges::find(Reads(), type, &TableRead::type);
        if (read == Reads().end())
            throw std::logic_error(std::string("not a listed table: ") + type.name());
        found = tables_.emplace(type, read->read(*this)).first;
    }
    return found->second.get();
}

void DataValidator::ReadEveryTable() {
    for (const TableRead& read : Reads())
        Table(read.type);
}

void DataValidator::AddFault(FaultKind kind, std::string_view table, std::string row, std::string column,
                             std::string problem) {
    faults_.push_back({kind, std::string(table), std::move(row), std::move(column), std::move(problem)});
}

std::string DataValidator::Report() const {
    std::ostringstream out;
    for (const DataFault& fault : faults_)
        out << fault << '\n';
    return out.str();
}

std::optional<std::filesystem::path> DataValidator::FileOf(std::string_view table) const {
    for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder) {
        std::filesystem::path file = *folder / (std::string(table) + ".csv");
        if (std::filesystem::exists(file))
            return file;
    }
    return std::nullopt;
}

// The lines of the text with their 1-based numbers, empty lines left out, as the reader sees them.
std::vector<DataValidator::Line> DataValidator::SplitLines(const std::string& text) {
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
std::vector<std::string> DataValidator::TakeReaderLog() {
    std::vector<std::string> lines = Platform::EngineLog::RecentLines();
    if (!lines.empty())
        Platform::EngineLog::ClearRecent();
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("info"); });
    return lines;
}

// The lines of the table's file, the header first; none when the file is missing or empty (a
// fault of the whole file, as is a byte-order mark).
std::vector<DataValidator::Line> DataValidator::ReadTableLines(const std::string& table) {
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
std::vector<std::size_t> DataValidator::BindHeader(const std::string& table, const std::string& header,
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
bool DataValidator::HasCell(const std::string& table, const Line& line, std::size_t at, std::size_t cells,
                            std::size_t headerCells, std::string_view column) {
    if (at < cells)
        return true;
    AddFault(FaultKind::ShortLine, table, fmt::format("line {}", line.number), std::string(column),
             fmt::format("the line has {} cells, the header {}", cells, headerCells));
    return false;
}

// What went wrong binding one cell: the thrown error and what the reader logged meanwhile.
void DataValidator::ReportCell(const std::string& table, int line, std::string_view column,
                               const std::string& cell, std::string problem) {
    for (const std::string& logged : TakeReaderLog())
        problem += (problem.empty() ? "" : "; ") + logged;
    if (!problem.empty())
        AddFault(FaultKind::BadCell, table, fmt::format("line {}", line), std::string(column),
                 fmt::format("cell '{}': {}", cell, problem));
}

// Ids with the lines that hold them, in file order; every repeat is a fault.
void DataValidator::CheckUniqueIds(const std::string& table, const std::vector<std::pair<int, int>>& idLines) {
    std::unordered_map<int, int> firstLine;
    for (const auto& [id, line] : idLines) {
        auto [found, inserted] = firstLine.emplace(id, line);
        if (!inserted)
            AddFault(FaultKind::RepeatedId, table, RowName(line, id), "Id",
                     fmt::format("line {} has this Id already", found->second));
    }
}

}  // namespace Pellagon::DataTests

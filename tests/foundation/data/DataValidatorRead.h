#pragma once

// The record-specific part of the data validator: how one table is read. Only the slice units
// (DataValidatorRead*.cpp) include it, so each record type's reading is compiled once.

#include "foundation/config/CSVService.h"
#include "foundation/config/ConfColumns.h"
#include "foundation/data/DataValidator.h"

#include <exception>
#include <iterator>

namespace Pellagon::DataTests {

// The error a column's binding threw, or nothing.
template <ConfRecord T>
std::string TrySetCell(const ConfColumn<T>& column, T& record, const std::string& cell) {
    try {
        column.set(record, cell);
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

// Most of the work is shared by every record type (DataValidator.cpp); what stays here is the
// least that needs the record's columns.
template <ConfRecord T>
std::vector<DataRow<T>> DataValidator::Read() {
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
            ReportCell(table, line->number, names[column], cells[i], TrySetCell(columns[column], row.record, cells[i]));
        }
        idLines.emplace_back(row.record.Id, row.line);
    }
    CheckUniqueIds(table, idLines);
    return rows;
}

template <std::size_t Slice>
std::vector<DataValidator::TableRead> DataValidator::ReadSlice() {
    static_assert(Slice < ReadSlices);
    constexpr std::size_t begin = ConfTables::Count * Slice / ReadSlices;
    constexpr std::size_t end = ConfTables::Count * (Slice + 1) / ReadSlices;
    std::vector<TableRead> reads;
    ConfTables::ForEach<begin, end>([&]<ConfRecord T>() {
        reads.push_back({typeid(T), [](DataValidator& data) -> std::shared_ptr<void> {
                             return std::make_shared<std::vector<DataRow<T>>>(data.Read<T>());
                         }});
    });
    return reads;
}

}  // namespace Pellagon::DataTests

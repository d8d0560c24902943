/*
 * Collects the rows of a text table and hands each inserted row the current shared list of column
 * names. Call setFileds before insertRow: it makes a new list, and rows already inserted keep the
 * old one.
 */
#include "foundation/config/DataTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Pellagon {

void DataTable::setFileds(std::vector<std::string> fields) {
    _fileds = std::make_shared<const std::vector<std::string>>(std::move(fields));
}

int DataTable::filedIndex(std::string_view field) const {
    auto found = std::find(_fileds->begin(), _fileds->end(), field);
    return found == _fileds->end() ? -1 : static_cast<int>(found - _fileds->begin());
}

void DataTable::insertRow(DataRow data_row) {
    data_row.setFields(_fileds);
    _data_rows.push_back(std::move(data_row));
}

// A later insertRow may move the rows and leave this reference dangling.
const DataRow& DataTable::getDataRow(int index) const {
    if (index < 0 || index >= getRowCount())
        throw std::out_of_range(fmt::format("DataTable: row {} is out of range ({} rows)", index, getRowCount()));
    return _data_rows[static_cast<std::size_t>(index)];
}

}  // namespace Pellagon

#pragma once

#include "foundation/config/DataRow.h"

#include <string>
#include <string_view>
#include <vector>

namespace Pellagon {

// A text table read row by row (CSVService::FetchRows): the header's column names and the rows in
// file order.
class DataTable {
public:
    void setFileds(std::vector<std::string> fields);
    // The first column whose name equals the text exactly, else -1.
    int filedIndex(std::string_view field) const;
    // Gives the row the table's column names, then appends it.
    void insertRow(DataRow data_row);
    // Throws std::out_of_range for an index outside the rows.
    const DataRow& getDataRow(int index) const;
    int getRowCount() const { return static_cast<int>(_data_rows.size()); }

private:
    DataRow::Fields _fileds = std::make_shared<const std::vector<std::string>>();
    std::vector<DataRow> _data_rows;
};

}  // namespace Pellagon

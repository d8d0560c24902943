#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Pellagon {

// One row of a DataTable: its cells, and the table's column names (shared by every row). The typed
// getters throw when a cell does not convert or an index is out of range; by name, an unknown column
// is logged and reads as the default text.
class DataRow {
public:
    using Fields = std::shared_ptr<const std::vector<std::string>>;

    void setFields(Fields fields) { _fields = std::move(fields); }
    void setValues(std::vector<std::string> values) { _values = std::move(values); }

    std::string getString(int index) const;
    // The cell with its line-break escapes turned into line breaks.
    std::string getString(std::string_view name) const;
    std::string getKeyString(std::string_view name) const;

    bool getBool(int index) const;
    bool getBool(std::string_view name) const;
    std::uint8_t getInt8(int index) const;
    std::uint8_t getInt8(std::string_view name) const;
    std::int16_t getInt16(int index) const;
    std::int16_t getInt16(std::string_view name) const;
    std::int32_t getInt32(int index) const;
    std::int32_t getInt32(std::string_view name) const;
    std::int64_t getInt64(int index) const;
    std::int64_t getInt64(std::string_view name) const;
    float getFloat32(int index) const;
    float getFloat32(std::string_view name) const;
    double getFloat64(int index) const;
    double getFloat64(std::string_view name) const;
    double getDouble(int index) const { return getFloat64(index); }

    // Split at the separator, empty parts left out.
    std::vector<std::string> getStringArray(int index, std::string_view separator) const;
    std::vector<std::string> getStringArray(std::string_view name, std::string_view separator) const;
    std::vector<std::int32_t> getInt32Array(int index, std::string_view separator) const;
    std::vector<float> getFloat32Array(int index, std::string_view separator) const;
    // By name these split at the default array separator.
    std::vector<std::int32_t> getInt32Array(std::string_view name) const;
    std::vector<float> getFloat32Array(std::string_view name) const;
    std::vector<std::int16_t> getInt16Array(std::string_view name) const;
    std::vector<std::uint8_t> getInt8Array(std::string_view name) const;

private:
    const std::string& Cell(int index) const;
    std::string Cell(std::string_view name) const;

    Fields _fields;
    std::vector<std::string> _values;
};

}  // namespace Pellagon

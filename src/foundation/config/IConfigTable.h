#pragma once

#include <cstddef>
#include <string>

namespace Pellagon {

// A configuration table as the registry holds it, whatever its record type.
class IConfigTable {
public:
    virtual ~IConfigTable() = default;
    virtual void LoadData(const std::string& tablePath) = 0;
    // The resource path the table was loaded from.
    virtual const std::string& TableNameOrPath() const = 0;
    virtual std::size_t RowCount() const = 0;
    // Puts the rows back in the order they were loaded in, undoing the shuffles since.
    virtual void RestoreFileOrder() = 0;
};

}  // namespace Pellagon

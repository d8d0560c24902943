#pragma once

#include <memory>
#include <vector>

namespace Pellagon {

// A shared, read-only configuration row. Tables live until the process ends.
template <class T>
using ConfRow = std::shared_ptr<const T>;

// Rows of one table, in table order.
template <class T>
using ConfRows = std::vector<ConfRow<T>>;

}  // namespace Pellagon

#pragma once

#include "foundation/config/ConfigTexts.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace Pellagon {

// A fixed-length list held by one configuration cell ("1|2|3"). Its length is set when it is made;
// the reader then fills its elements, and nothing changes it after loading.
template <class T>
class CellList {
public:
    explicit CellList(int size) {
        if (size < 0)
            throw std::invalid_argument(fmt::format(ConfigTexts::ListNegativeLength, size));
        _items.resize(static_cast<std::size_t>(size));
    }

    const std::vector<T>& Array() const { return _items; }
    int Length() const { return static_cast<int>(_items.size()); }

    T& operator[](int index) { return _items[Checked(index)]; }
    const T& operator[](int index) const { return _items[Checked(index)]; }

    // Exact comparison (case-sensitive for texts).
    bool Contains(const T& item) const {
        return std::find(_items.begin(), _items.end(), item) != _items.end();
    }

    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::size_t Checked(int index) const {
        if (index < 0 || index >= Length())
            throw std::out_of_range(fmt::format(ConfigTexts::ListIndexOutOfRange, index, Length()));
        return static_cast<std::size_t>(index);
    }

    std::vector<T> _items;
};

using ListInt = CellList<int>;
using ListString = CellList<std::string>;

}  // namespace Pellagon

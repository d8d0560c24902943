#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace Pellagon {

// The models of a list's rows, each made from its index the first time a row asks for it.
template <class T>
class LazyRows {
public:
    void Reset(int count, std::function<T(int)> make) {
        make_ = std::move(make);
        filled_.assign(std::size_t(count > 0 ? count : 0), std::nullopt);
    }
    int Count() const { return int(filled_.size()); }
    const T& At(int index) {
        std::optional<T>& row = filled_.at(std::size_t(index));
        if (!row)
            row = make_(index);
        return *row;
    }

private:
    std::function<T(int)> make_;
    std::vector<std::optional<T>> filled_;
};

}  // namespace Pellagon

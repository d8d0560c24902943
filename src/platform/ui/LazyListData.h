#pragma once

#include "platform/ui/ListView.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace Pellagon::Platform::UI {

// Items of a long list made only when first asked for (usually when their row first comes into
// view) and kept after; the count is known up front. Changes tell the list view.
template <class T>
class LazyListData {
public:
    using Factory = std::function<T(int index)>;
    LazyListData(ListView& view, Factory make) : view_(view), make_(std::move(make)) {}

    int Count() const { return int(items_.size()); }
    bool IsMade(int index) const { return items_[std::size_t(index)] != nullptr; }
    T& operator[](int index) {
        auto& item = items_[std::size_t(index)];
        if (item == nullptr)
            item = std::make_unique<T>(make_(index));
        return *item;
    }

    // Forgets every item made.
    void ResetItems(int count, bool keepVelocity = false) {
        items_.clear();
        items_.resize(std::size_t(std::max(0, count)));
        view_.ResetItems(count, keepVelocity);
    }
    void InsertItems(int index, int count) {
        if (index >= 0 && index <= Count() && count > 0) {
            std::vector<std::unique_ptr<T>> unmade(static_cast<std::size_t>(count));
            items_.insert(items_.begin() + index, std::make_move_iterator(unmade.begin()),
                          std::make_move_iterator(unmade.end()));
        }
        view_.InsertItems(index, count);
    }
    void RemoveItems(int index, int count) {
        if (index >= 0 && count >= 0 && index + count <= Count())
            items_.erase(items_.begin() + index, items_.begin() + index + count);
        view_.RemoveItems(index, count);
    }

private:
    ListView& view_;
    Factory make_;
    std::vector<std::unique_ptr<T>> items_;
};

}  // namespace Pellagon::Platform::UI

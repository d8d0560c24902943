#pragma once

#include "platform/ui/ListView.h"

#include <iterator>
#include <vector>

namespace Pellagon::Platform::UI {

// The items a list view shows, kept in step with it: each change to the items tells the view.
template <class T>
class ListData {
public:
    explicit ListData(ListView& view) : view_(view) {}

    const std::vector<T>& List() const { return items_; }
    int Count() const { return int(items_.size()); }
    const T& operator[](int index) const { return items_[std::size_t(index)]; }

    void ResetItems(std::vector<T> items, bool keepVelocity = false) {
        items_ = std::move(items);
        view_.ResetItems(Count(), keepVelocity);
    }
    void InsertItems(int index, std::vector<T> items) {
        if (index < 0 || index > Count()) {
            view_.InsertItems(index, int(items.size()));  // logs the bad index
            return;
        }
        int count = int(items.size());
        items_.insert(items_.begin() + index, std::make_move_iterator(items.begin()),
                      std::make_move_iterator(items.end()));
        view_.InsertItems(index, count);
    }
    void InsertItemsAtEnd(std::vector<T> items) { InsertItems(Count(), std::move(items)); }
    void RemoveItems(int index, int count) {
        if (index < 0 || count < 0 || index + count > Count()) {
            view_.RemoveItems(index, count);  // logs the bad range
            return;
        }
        items_.erase(items_.begin() + index, items_.begin() + index + count);
        view_.RemoveItems(index, count);
    }

private:
    ListView& view_;
    std::vector<T> items_;
};

}  // namespace Pellagon::Platform::UI

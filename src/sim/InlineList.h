#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>

namespace Pellagon::Sim {

// A list of at most N elements kept in place. A play has at most three runners and three
// fielders, and a game makes thousands of such lists, so none of them touches the heap.
template <typename T, std::size_t N>
class InlineList {
public:
    InlineList() = default;
    InlineList(std::initializer_list<T> items) {
        for (const T& item : items)
            push_back(item);
    }

    // Throws std::length_error when the list is full: a play never has more.
    void push_back(const T& item) {
        if (size_ == N)
            throw std::length_error("InlineList: full");
        items_[size_++] = item;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T& operator[](std::size_t i) const { return items_[i]; }
    const T& back() const { return items_[size_ - 1]; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + size_; }

private:
    std::array<T, N> items_{};
    std::size_t size_ = 0;
};

}  // namespace Pellagon::Sim

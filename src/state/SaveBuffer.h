#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace Pellagon::Save {

// Where the save encoder writes its bytes (a MessagePack stream): one block that grows by
// doubling and keeps its room when cleared, so that a buffer kept between saves allocates nothing
// once it has held the largest file. The writes are inline, so that the encoder's fixed-size
// writes become plain stores: a save is mostly values of a byte or two each.
class SaveBuffer {
public:
    [[gnu::always_inline]] void write(const char* bytes, std::size_t count) {
        if (count > capacity_ - size_)
            Grow(count);
        std::memcpy(data_.get() + size_, bytes, count);
        size_ += count;
    }

    // Room for at most `bound` more bytes at the end; the caller fills some and counts them with
    // CommitTo(where it stopped).
    [[gnu::always_inline]] char* Reserve(std::size_t bound) {
        if (bound > capacity_ - size_)
            Grow(bound);
        return data_.get() + size_;
    }
    [[gnu::always_inline]] void CommitTo(char* end) { size_ = static_cast<std::size_t>(end - data_.get()); }

    const char* data() const { return data_.get(); }
    std::size_t size() const { return size_; }
    std::string_view View() const { return {data_.get(), size_}; }
    void clear() { size_ = 0; }

private:
    [[gnu::noinline]] void Grow(std::size_t count) {
        std::size_t capacity = capacity_ == 0 ? InitialCapacity : capacity_;
        while (capacity - size_ < count)
            capacity *= 2;
        auto grown = std::make_unique_for_overwrite<char[]>(capacity);
        if (size_ > 0)
            std::memcpy(grown.get(), data_.get(), size_);
        data_ = std::move(grown);
        capacity_ = capacity;
    }

    static constexpr std::size_t InitialCapacity = 8192;
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace Pellagon::Save

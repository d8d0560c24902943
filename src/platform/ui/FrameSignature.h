#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

namespace Pellagon::Platform::UI {

// A running 64-bit FNV-1a over what a frame shows, so that a window can tell a frame that looks
// like the one it presented from one that changed without drawing either.
class FrameSignature {
public:
    template <class T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    FrameSignature& Add(T value) {
        return AddBytes(&value, sizeof value);
    }
    FrameSignature& Add(std::string_view text) {
        Add(text.size());
        return AddBytes(text.data(), text.size());
    }
    std::uint64_t Value() const { return value_; }

private:
    FrameSignature& AddBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i)
            value_ = (value_ ^ bytes[i]) * 0x100000001b3ull;
        return *this;
    }

    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

}  // namespace Pellagon::Platform::UI

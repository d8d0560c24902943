#pragma once

#include <msgpack/pack.hpp>

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

#include "state/SaveBuffer.h"

namespace Pellagon::Save {

// MessagePack's packer into a save buffer, with the forms a save is made of (integers, floats,
// flags, nil, texts, timestamps and the heads of arrays and maps) written inline, straight into the
// buffer: the packer's own calls copy each value through a call of their own, and a career
// record is tens of thousands of values. Each form is the one the packer itself gives the value.
class SaveWriter : public msgpack::packer<SaveBuffer> {
public:
    explicit SaveWriter(SaveBuffer& buffer) : packer(buffer), buffer_(buffer) {}

    void Int(std::int64_t v) {
        if (v >= 0)
            Uint(static_cast<std::uint64_t>(v));
        else if (v >= -32)
            Byte(static_cast<std::uint8_t>(v));
        else if (v >= std::numeric_limits<std::int8_t>::min())
            Tagged(0xd0, static_cast<std::uint8_t>(v));
        else if (v >= std::numeric_limits<std::int16_t>::min())
            Tagged(0xd1, static_cast<std::uint16_t>(v));
        else if (v >= std::numeric_limits<std::int32_t>::min())
            Tagged(0xd2, static_cast<std::uint32_t>(v));
        else
            Tagged(0xd3, static_cast<std::uint64_t>(v));
    }

    void Uint(std::uint64_t v) {
        if (v <= 0x7f)
            Byte(static_cast<std::uint8_t>(v));
        else if (v <= std::numeric_limits<std::uint8_t>::max())
            Tagged(0xcc, static_cast<std::uint8_t>(v));
        else if (v <= std::numeric_limits<std::uint16_t>::max())
            Tagged(0xcd, static_cast<std::uint16_t>(v));
        else if (v <= std::numeric_limits<std::uint32_t>::max())
            Tagged(0xce, static_cast<std::uint32_t>(v));
        else
            Tagged(0xcf, v);
    }

    // The packer writes a float that holds a whole number as that integer.
    void Float(float v) {
        if (v == v) {
            if (v >= 0 && v <= float(std::numeric_limits<std::uint64_t>::max()) && v == float(std::uint64_t(v))) {
                Uint(std::uint64_t(v));
                return;
            }
            if (v < 0 && v >= float(std::numeric_limits<std::int64_t>::min()) && v == float(std::int64_t(v))) {
                Int(std::int64_t(v));
                return;
            }
        }
        Tagged(0xca, std::bit_cast<std::uint32_t>(v));
    }

    void Flag(bool v) { Byte(v ? 0xc3 : 0xc2); }
    void Nil() { Byte(0xc0); }

    void ArrayHead(std::uint32_t n) { Head(0x90, 0xdc, n); }
    void MapHead(std::uint32_t n) { Head(0x80, 0xde, n); }

    void Text(std::string_view text) {
        auto n = static_cast<std::uint32_t>(text.size());
        if (n < 32)
            Byte(static_cast<std::uint8_t>(0xa0 | n));
        else if (n <= std::numeric_limits<std::uint8_t>::max())
            Tagged(0xd9, static_cast<std::uint8_t>(n));
        else if (n <= std::numeric_limits<std::uint16_t>::max())
            Tagged(0xda, static_cast<std::uint16_t>(n));
        else
            Tagged(0xdb, n);
        buffer_.write(text.data(), n);
    }

    // An extension value: the fixed forms for 1, 2, 4, 8 and 16 bytes, else the size first.
    void Ext(std::int8_t type, std::string_view body) {
        auto n = static_cast<std::uint32_t>(body.size());
        if (std::has_single_bit(n) && n <= 16)
            Byte(static_cast<std::uint8_t>(0xd4 + std::countr_zero(n)));
        else if (n <= std::numeric_limits<std::uint8_t>::max())
            Tagged(0xc7, static_cast<std::uint8_t>(n));
        else if (n <= std::numeric_limits<std::uint16_t>::max())
            Tagged(0xc8, static_cast<std::uint16_t>(n));
        else
            Tagged(0xc9, n);
        Byte(static_cast<std::uint8_t>(type));
        buffer_.write(body.data(), n);
    }

private:
    // A short head in the tag's low bits, else the 16- or 32-bit form after `wide` or wide + 1.
    void Head(std::uint8_t fix, std::uint8_t wide, std::uint32_t n) {
        if (n < 16)
            Byte(static_cast<std::uint8_t>(fix | n));
        else if (n <= std::numeric_limits<std::uint16_t>::max())
            Tagged(wide, static_cast<std::uint16_t>(n));
        else
            Tagged(static_cast<std::uint8_t>(wide + 1), n);
    }

    void Byte(std::uint8_t byte) { *buffer_.Extend(1) = static_cast<char>(byte); }

    // The tag and the value in big-endian order.
    template <class U>
    void Tagged(std::uint8_t tag, U value) {
        char* out = buffer_.Extend(1 + sizeof(U));
        out[0] = static_cast<char>(tag);
        if constexpr (std::endian::native == std::endian::little) {
            if constexpr (sizeof(U) == 2)
                value = __builtin_bswap16(value);
            else if constexpr (sizeof(U) == 4)
                value = __builtin_bswap32(value);
            else if constexpr (sizeof(U) == 8)
                value = __builtin_bswap64(value);
        }
        std::memcpy(out + 1, &value, sizeof(U));
    }

    SaveBuffer& buffer_;
};

}  // namespace Pellagon::Save

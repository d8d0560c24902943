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
// buffer; each form is the one the packer itself gives the value. A career record is tens of
// thousands of values of a byte or two: the Put forms write through a cursor into room reserved
// for a run of them, so that the cursor stays in a register instead of going through the buffer's
// size once per value.
class SaveWriter : public msgpack::packer<SaveBuffer> {
public:
    // The most bytes an integer, a float (which may be written as an integer) and a head take.
    static constexpr std::size_t NumberBytes = 9;
    static constexpr std::size_t HeadBytes = 5;

    explicit SaveWriter(SaveBuffer& buffer) : packer(buffer), buffer_(buffer) {}

    // Room for at most `bound` bytes, filled through the cursor it gives; Commit counts them.
    [[gnu::always_inline]] char* Reserve(std::size_t bound) { return buffer_.Reserve(bound); }
    [[gnu::always_inline]] void Commit(char* end) { buffer_.CommitTo(end); }

    [[gnu::always_inline]] static char* PutInt(char* at, std::int64_t v) {
        if (v >= 0)
            return PutUint(at, static_cast<std::uint64_t>(v));
        if (v >= -32)
            return PutByte(at, static_cast<std::uint8_t>(v));
        if (v >= std::numeric_limits<std::int8_t>::min())
            return PutTagged(at, 0xd0, static_cast<std::uint8_t>(v));
        if (v >= std::numeric_limits<std::int16_t>::min())
            return PutTagged(at, 0xd1, static_cast<std::uint16_t>(v));
        if (v >= std::numeric_limits<std::int32_t>::min())
            return PutTagged(at, 0xd2, static_cast<std::uint32_t>(v));
        return PutTagged(at, 0xd3, static_cast<std::uint64_t>(v));
    }

    [[gnu::always_inline]] static char* PutUint(char* at, std::uint64_t v) {
        if (v <= 0x7f)
            return PutByte(at, static_cast<std::uint8_t>(v));
        if (v <= std::numeric_limits<std::uint8_t>::max())
            return PutTagged(at, 0xcc, static_cast<std::uint8_t>(v));
        if (v <= std::numeric_limits<std::uint16_t>::max())
            return PutTagged(at, 0xcd, static_cast<std::uint16_t>(v));
        if (v <= std::numeric_limits<std::uint32_t>::max())
            return PutTagged(at, 0xce, static_cast<std::uint32_t>(v));
        return PutTagged(at, 0xcf, v);
    }

    // The packer writes a float that holds a whole number as that integer. Most floats of a save
    // lie within 32-bit integers, where truncating to one and back tells a whole number at once.
    [[gnu::always_inline]] static char* PutFloat(char* at, float v) {
        if (v > -2147483648.0f && v < 2147483648.0f) {
            auto whole = static_cast<std::int32_t>(v);
            return static_cast<float>(whole) == v ? PutInt(at, whole)
                                                  : PutTagged(at, 0xca, std::bit_cast<std::uint32_t>(v));
        }
        if (v == v) {
            if (v >= 0 && v <= float(std::numeric_limits<std::uint64_t>::max()) && v == float(std::uint64_t(v)))
                return PutUint(at, std::uint64_t(v));
            if (v < 0 && v >= float(std::numeric_limits<std::int64_t>::min()) && v == float(std::int64_t(v)))
                return PutInt(at, std::int64_t(v));
        }
        return PutTagged(at, 0xca, std::bit_cast<std::uint32_t>(v));
    }

    [[gnu::always_inline]] static char* PutFlag(char* at, bool v) { return PutByte(at, v ? 0xc3 : 0xc2); }
    [[gnu::always_inline]] static char* PutNil(char* at) { return PutByte(at, 0xc0); }
    [[gnu::always_inline]] static char* PutArrayHead(char* at, std::uint32_t n) { return PutHead(at, 0x90, 0xdc, n); }
    [[gnu::always_inline]] static char* PutMapHead(char* at, std::uint32_t n) { return PutHead(at, 0x80, 0xde, n); }

    // An extension value's head: the fixed forms for 1, 2, 4, 8 and 16 bytes, else the size first.
    [[gnu::always_inline]] static char* PutExtHead(char* at, std::int8_t type, std::uint32_t n) {
        if (std::has_single_bit(n) && n <= 16)
            at = PutByte(at, static_cast<std::uint8_t>(0xd4 + std::countr_zero(n)));
        else if (n <= std::numeric_limits<std::uint8_t>::max())
            at = PutTagged(at, 0xc7, static_cast<std::uint8_t>(n));
        else if (n <= std::numeric_limits<std::uint16_t>::max())
            at = PutTagged(at, 0xc8, static_cast<std::uint16_t>(n));
        else
            at = PutTagged(at, 0xc9, n);
        return PutByte(at, static_cast<std::uint8_t>(type));
    }

    void Nil() { Commit(PutNil(Reserve(1))); }
    void ArrayHead(std::uint32_t n) { Commit(PutArrayHead(Reserve(HeadBytes), n)); }
    void MapHead(std::uint32_t n) { Commit(PutMapHead(Reserve(HeadBytes), n)); }

    void Text(std::string_view text) {
        auto n = static_cast<std::uint32_t>(text.size());
        char* at = Reserve(HeadBytes + n);
        if (n < 32)
            at = PutByte(at, static_cast<std::uint8_t>(0xa0 | n));
        else if (n <= std::numeric_limits<std::uint8_t>::max())
            at = PutTagged(at, 0xd9, static_cast<std::uint8_t>(n));
        else if (n <= std::numeric_limits<std::uint16_t>::max())
            at = PutTagged(at, 0xda, static_cast<std::uint16_t>(n));
        else
            at = PutTagged(at, 0xdb, n);
        std::memcpy(at, text.data(), n);
        Commit(at + n);
    }

private:
    // The tag and the value in big-endian order.
    template <class U>
    [[gnu::always_inline]] static char* PutTagged(char* at, std::uint8_t tag, U value) {
        at[0] = static_cast<char>(tag);
        if constexpr (std::endian::native == std::endian::little) {
            if constexpr (sizeof(U) == 2)
                value = __builtin_bswap16(value);
            else if constexpr (sizeof(U) == 4)
                value = __builtin_bswap32(value);
            else if constexpr (sizeof(U) == 8)
                value = __builtin_bswap64(value);
        }
        std::memcpy(at + 1, &value, sizeof(U));
        return at + 1 + sizeof(U);
    }

    // A short head in the tag's low bits, else the 16- or 32-bit form after `wide` or wide + 1.
    [[gnu::always_inline]] static char* PutHead(char* at, std::uint8_t fix, std::uint8_t wide, std::uint32_t n) {
        if (n < 16)
            return PutByte(at, static_cast<std::uint8_t>(fix | n));
        if (n <= std::numeric_limits<std::uint16_t>::max())
            return PutTagged(at, wide, static_cast<std::uint16_t>(n));
        return PutTagged(at, static_cast<std::uint8_t>(wide + 1), n);
    }

    [[gnu::always_inline]] static char* PutByte(char* at, std::uint8_t byte) {
        *at = static_cast<char>(byte);
        return at + 1;
    }

    SaveBuffer& buffer_;
};

}  // namespace Pellagon::Save

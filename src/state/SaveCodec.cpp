/*
 * Turns date-times into MessagePack timestamp extensions and back, parses raw bytes into a
 * MessagePack object, and words the kinds that read errors report. For DateTicks, Put splits the
 * ticks into whole seconds and nanoseconds since 1970 and lays them out big-endian; Read joins
 * them again after range checks. The system clock's Read goes through the DateTicks one and adds a
 * range check of its own. Decode calls ParseFirstValue before a codec reads the object.
 */
#include "state/SaveCodec.h"

namespace Pellagon::Save {
namespace {

constexpr std::int8_t TimestampType = -1;
constexpr std::int64_t NanosPerTick = 100;

void PutBigEndian(char* out, std::uint64_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i)
        out[i] = static_cast<char>((value >> (8 * (width - 1 - i))) & 0xff);
}

std::uint64_t GetBigEndian(const char* in, std::size_t width) {
    std::uint64_t value = 0;
    // The cast to an unsigned byte keeps a char of 0x80 or above from sign-extending over the
    // bytes already gathered.
    for (std::size_t i = 0; i < width; ++i)
        value = (value << 8) | static_cast<std::uint8_t>(in[i]);
    return value;
}

// Floor division, so that instants before 1970 keep a non-negative nanosecond part.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    // One tick before 1970: -1 / 10,000,000 gives 0 with remainder -1, so the quotient is lowered
    // to -1 second.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

std::string_view KindOf(const Object& o) {
    switch (o.type) {
    case msgpack::type::NIL: return "nil";
    case msgpack::type::BOOLEAN: return "a flag";
    case msgpack::type::POSITIVE_INTEGER:
    case msgpack::type::NEGATIVE_INTEGER: return "an integer";
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64: return "a float";
    case msgpack::type::STR: return "a text";
    case msgpack::type::BIN: return "binary data";
    case msgpack::type::ARRAY: return "an array";
    case msgpack::type::MAP: return "a map";
    case msgpack::type::EXT: return "an extension value";
    }
    return "an unknown value";
}

char* Codec<DateTicks>::Put(char* at, DateTicks v) {
    std::int64_t sinceEpoch = v.Ticks - DateTicks::UnixEpochTicks;
    std::int64_t seconds = FloorDiv(sinceEpoch, DateTicks::TicksPerSecond);
    auto nanos = static_cast<std::uint64_t>((sinceEpoch - seconds * DateTicks::TicksPerSecond) * NanosPerTick);
    // The 8-byte form packs 30 bits of nanoseconds above 34 bits of seconds, so negative or larger
    // seconds need the 12-byte form.
    if ((static_cast<std::uint64_t>(seconds) >> 34) == 0 && seconds >= 0) {
        if (nanos == 0 && seconds <= 0xffffffffLL) {
            at = SaveWriter::PutExtHead(at, TimestampType, 4);
            PutBigEndian(at, static_cast<std::uint64_t>(seconds), 4);
            return at + 4;
        }
        at = SaveWriter::PutExtHead(at, TimestampType, 8);
        PutBigEndian(at, (nanos << 34) | static_cast<std::uint64_t>(seconds), 8);
        return at + 8;
    }
    // Here the seconds take a full 64 bits in two's complement, which carries instants before
    // 1970.
    at = SaveWriter::PutExtHead(at, TimestampType, 12);
    PutBigEndian(at, nanos, 4);
    PutBigEndian(at + 4, static_cast<std::uint64_t>(seconds), 8);
    return at + 12;
}

void Codec<DateTicks>::Read(const Object& o, DateTicks& v) {
    if (o.type != msgpack::type::EXT || o.via.ext.type() != TimestampType)
        Mismatch("a timestamp", o);
    const char* body = o.via.ext.data();
    std::uint64_t nanos = 0;
    std::int64_t seconds = 0;
    switch (o.via.ext.size) {
    case 4: seconds = static_cast<std::int64_t>(GetBigEndian(body, 4)); break;
    case 8: {
        std::uint64_t packed = GetBigEndian(body, 8);
        nanos = packed >> 34;
        seconds = static_cast<std::int64_t>(packed & 0x3ffffffffULL);
        break;
    }
    case 12:
        nanos = GetBigEndian(body, 4);
        seconds = static_cast<std::int64_t>(GetBigEndian(body + 4, 8));
        break;
    default: throw SaveFormatError(fmt::format("timestamp of {} bytes", o.via.ext.size));
    }
    // Thirty bits can hold up to 1,073,741,823, and the 12-byte form's field more, so a whole
    // second or above is refused here.
    if (nanos >= 1'000'000'000)
        throw SaveFormatError(fmt::format("timestamp with {} nanoseconds", nanos));
    constexpr std::int64_t minSeconds = -DateTicks::UnixEpochTicks / DateTicks::TicksPerSecond;
    constexpr std::int64_t maxSeconds = (DateTicks::MaxTicks - DateTicks::UnixEpochTicks) / DateTicks::TicksPerSecond;
    // Must precede the multiplication below, which a 64-bit second count could otherwise overflow.
    if (seconds < minSeconds || seconds > maxSeconds)
        throw SaveFormatError(fmt::format("timestamp {} s outside the calendar", seconds));
    // Anything finer than a tick is dropped: 150 ns becomes 1 tick.
    v.Ticks = DateTicks::UnixEpochTicks + seconds * DateTicks::TicksPerSecond +
              static_cast<std::int64_t>(nanos) / NanosPerTick;
}

void Codec<std::chrono::system_clock::time_point>::Read(const Object& o, std::chrono::system_clock::time_point& v) {
    DateTicks ticks;
    Codec<DateTicks>::Read(o, ticks);
    constexpr std::int64_t nanosPerTick = 100;
    std::int64_t sinceEpoch = ticks.Ticks - DateTicks::UnixEpochTicks;
    // Dividing the limits instead of multiplying the ticks keeps the test itself from overflowing;
    // it admits about 292 years either side of 1970.
    if (sinceEpoch > std::numeric_limits<std::int64_t>::max() / nanosPerTick ||
        sinceEpoch < std::numeric_limits<std::int64_t>::min() / nanosPerTick)
        throw SaveFormatError(fmt::format("date-time {} ticks outside the device calendar", ticks.Ticks));
    v = ticks.ToTimePoint();
}

msgpack::object_handle ParseFirstValue(std::string_view bytes) {
    std::size_t length = MsgPackGuard::FirstValueLength(bytes);
    try {
        // Only the measured length is handed over, so bytes after the first value do not reach the
        // parser.
        return msgpack::unpack(bytes.data(), length);
    } catch (const std::exception& e) {
        throw SaveFormatError(fmt::format("not a MessagePack value: {}", e.what()));
    }
}

}  // namespace Pellagon::Save

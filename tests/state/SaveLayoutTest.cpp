/*
 * Fixes the binary save format: which bytes a record becomes, and how shorter, longer, damaged or
 * hostile input is read. Small fixture records cover the kinds of field, and the SAVE_KEYS tables
 * tie each field to an array position. Encoded bytes are compared with literal ones or with the
 * output of MessagePack's own packer, which serves as the reference. The later tests cover
 * polymorphic values and demand that unreadable input ends in SaveFormatError.
 */
#include <gtest/gtest.h>

#include <msgpack/sbuffer.hpp>

#include <array>
#include <limits>
#include <random>

#include "state/CBCVS.h"
#include "state/SaveCodec.h"
#include "state/ScheduleUnit.h"
#include "state/WBCVs.h"
#include "state/UnionTypes.h"

namespace Pellagon::LayoutFixture {

enum class Colour : int { Red = 1, Blue = 1001 };

struct Inner {
    int Score = 0;
    float Ovr = 0;
};
SAVE_KEYS(Inner, KEY(0, Score), KEY(1, Ovr));

// Id and Big have defaults other than zero, so a test can tell a field that was absent from one
// that was read as 0.
struct Sample {
    int Id = 7;
    std::optional<std::string> Name;
    Colour Kind = Colour::Red;
    std::vector<int> List;
    OrderedMap<int, Inner> Map;
    std::shared_ptr<Inner> Nested;
    std::int64_t Big = -1;
    bool Flag = false;
};
// Key 2 is retired: its position is still written, as nil, so the keys after it keep their places.
// Its number must not be given to a new field, because old saves may hold something else there.
SAVE_KEYS(Sample,
    KEY(0, Id),
    KEY(1, Name),
    RETIRED(2),
    KEY(3, Kind),
    KEY(4, List),
    KEY(5, Map),
    KEY(6, Nested),
    KEY(7, Big),
    KEY(8, Flag));

// The same record as an older build wrote it: fewer keys.
struct OldSample {
    int Id = 0;
    std::optional<std::string> Name;
};
SAVE_KEYS(OldSample, KEY(0, Id), KEY(1, Name));

// The virtual destructor makes the type polymorphic, which the dynamic_cast in the union test
// needs. UnionName is the name that error messages use.
struct Message {
    static constexpr std::string_view UnionName = "MessageBase";
    virtual ~Message() = default;
    int Day = 0;
};
struct TextMessage : Message {
    std::string Text;
};
SAVE_KEYS(TextMessage, KEY(0, Day), KEY(1, Text));
// Has no key table and is not registered, so the writer has no way to store it and puts nil in its
// place.
struct Unkeyed : Message {};

struct Inbox {
    std::vector<std::shared_ptr<Message>> Messages;
};
SAVE_KEYS(Inbox, KEY(0, Messages));

}  // namespace Pellagon::LayoutFixture

namespace Pellagon {
namespace {

using namespace LayoutFixture;
using Save::Decode;
using Save::Encode;
using Save::SaveFormatError;

// Takes ints because values such as 0xff would be a narrowing error in a list of signed char. Zero
// bytes are kept, since the string is filled by length.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

Sample FilledSample() {
    Sample s;
    s.Id = 300;
    s.Name = "Ann";
    s.Kind = Colour::Blue;
    s.List = {1, -1};
    // Key 9 goes in before 3, so sorted output would differ from insertion order and be noticed.
    s.Map[9] = Inner{2, 0.5f};
    s.Map[3] = Inner{4, 1.5f};
    s.Nested = std::make_shared<Inner>(Inner{5, 2.0f});
    s.Big = 5'000'000'000;
    s.Flag = true;
    return s;
}

TEST(SaveLayoutTest, WritesKeysInOrderWithShortestFormsAndNilForRetired) {
    // The nine entries match keys 0 to 8. The missing name, the retired key and the null pointer
    // are all written as nil.
    EXPECT_EQ(Encode(Sample{}), Bytes({0x99, 0x07, 0xc0, 0xc0, 0x01, 0x90, 0x80, 0xc0, 0xff, 0xc2}));
    std::string bytes = Encode(FilledSample());
    EXPECT_EQ(bytes.substr(0, 10), Bytes({0x99, 0xcd, 0x01, 0x2c, 0xa3, 'A', 'n', 'n', 0xc0, 0xcd}));
    // Map entries go in insertion order; floats are 32-bit.
    EXPECT_NE(bytes.find(Bytes({0x82, 0x09, 0x92, 0x02, 0xca, 0x3f, 0x00, 0x00, 0x00, 0x03})), std::string::npos);
}

// Every form the writer puts inline is the one MessagePack's general packer gives, at the edges of
// each form.
TEST(SaveLayoutTest, EveryFormIsTheGeneralPackers) {
    // Runs one packing step of the reference packer on a fresh buffer and returns its bytes.
    auto general = [](auto pack) {
        msgpack::sbuffer buffer;
        msgpack::packer<msgpack::sbuffer> packer(buffer);
        pack(packer);
        return std::string(buffer.data(), buffer.size());
    };
    using Int64 = std::numeric_limits<std::int64_t>;
    // The values sit on both sides of each point where the encoding grows: -32 fits in a single
    // byte and -33 does not, and the same holds for 127 and 128. Signed, int and unsigned writers
    // must agree on the shortest form.
    for (std::int64_t v : std::initializer_list<std::int64_t>{Int64::min(), -(1LL << 31) - 1, -(1LL << 31), -32769LL, -32768LL, -129LL, -128LL, -33LL,
                           -32LL, -1LL, 0LL, 1LL, 127LL, 128LL, 255LL, 256LL, 65535LL, 65536LL, (1LL << 31) - 1,
                           (1LL << 32) - 1, 1LL << 32, Int64::max()}) {
        EXPECT_EQ(Encode(v), general([&](auto& p) { p.pack_int64(v); })) << v;
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
            EXPECT_EQ(Encode(static_cast<int>(v)), general([&](auto& p) { p.pack_int64(v); })) << v;
        }
        if (v >= 0) {
            EXPECT_EQ(Encode(static_cast<std::uint64_t>(v)), general([&](auto& p) { p.pack_uint64(v); })) << v;
        }
    }
    // This value doesn't fit in a signed 64-bit integer, so the loop above can't reach it.
    constexpr std::uint64_t maxU64 = std::numeric_limits<std::uint64_t>::max();
    EXPECT_EQ(Encode(maxU64), general([](auto& p) { p.pack_uint64(maxU64); }));
    EXPECT_EQ(Encode(std::uint8_t{200}), general([](auto& p) { p.pack_uint8(200); }));

    // The packer writes a float that holds a whole number in range as that integer.
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Covers fractions, whole numbers near the ends of the 32-bit and 64-bit ranges, a subnormal,
    // both infinities and NaN. For example, 1e19f is too large for a signed 64-bit integer but
    // fits an unsigned one, while 1e20f fits neither.
    for (float v : {0.0f, -0.0f, 0.5f, -0.5f, 1.0f, -1.0f, -33.0f, 300.0f, 2.5e-40f, 1e19f, 1e20f, -9e18f, -1e19f,
                    3.4e38f, inf, -inf, std::numeric_limits<float>::quiet_NaN(), 123456.75f, 16777216.0f,
                    2147483520.0f, 2147483648.0f, -2147483520.0f, -2147483648.0f, -2147483904.0f})
        EXPECT_EQ(Encode(v), general([&](auto& p) { p.pack_float(v); })) << v;
    for (bool v : {false, true})
        EXPECT_EQ(Encode(v), general([&](auto& p) { v ? p.pack_true() : p.pack_false(); })) << v;

    // Text changes its length form after 31, 255 and 65535, arrays and maps after 15 and 65535, so
    // one list of sizes tests the edges of all three.
    for (std::uint32_t n : {0u, 15u, 16u, 31u, 32u, 255u, 256u, 65535u, 65536u}) {
        std::string text(n, 'x');
        EXPECT_EQ(Encode(text), general([&](auto& p) { p.pack_str(n).pack_str_body(text.data(), n); })) << n;
        EXPECT_EQ(Encode(std::vector<int>(n, 0)), general([&](auto& p) {
                      p.pack_array(n);
                      for (std::uint32_t i = 0; i < n; ++i)
                          p.pack_int64(0);
                  })) << n;
        OrderedMap<int, int> map;
        for (std::uint32_t i = 0; i < n; ++i)
            map[static_cast<int>(i)] = 0;
        EXPECT_EQ(Encode(map), general([&](auto& p) {
                      p.pack_map(n);
                      for (std::uint32_t i = 0; i < n; ++i)
                          p.pack_int64(i).pack_int64(0);
                  })) << n;
    }
    // Extensions of 1, 2, 4, 8 and 16 bytes have a short form without a length; the sizes between
    // and above need one. Just the head is compared, up to the pointer returned.
    for (std::uint32_t n : {1u, 2u, 3u, 4u, 8u, 12u, 16u, 17u, 255u, 256u, 65535u, 65536u}) {
        std::array<char, Save::SaveWriter::HeadBytes + 1> head{};
        char* end = Save::SaveWriter::PutExtHead(head.data(), -1, n);
        EXPECT_EQ(std::string(head.data(), end), general([&](auto& p) { p.pack_ext(n, -1); })) << n;
    }
}

// One buffer kept across saves, as the save path keeps it: past its first block, then cleared, it
// gives each value's bytes alone.
TEST(SaveLayoutTest, AKeptBufferGivesEachValueItsOwnBytes) {
    // The 3000 extra numbers make the record outgrow the buffer's first block, so the joined view
    // is tested and not just a single block.
    Sample large = FilledSample();
    for (int i = 0; i < 3000; ++i)
        large.List.push_back(i * 977);
    Save::SaveBuffer buffer;
    Save::EncodeInto(buffer, large);
    EXPECT_EQ(buffer.View(), Encode(large));
    EXPECT_EQ(Decode<Sample>(buffer.View()).List, large.List);
    // After clear, the small record must show no bytes left over from the large one.
    buffer.clear();
    Save::EncodeInto(buffer, Sample{});
    EXPECT_EQ(buffer.View(), Encode(Sample{}));
}

TEST(SaveLayoutTest, RoundTripsEveryKind) {
    Sample back = Decode<Sample>(Encode(FilledSample()));
    EXPECT_EQ(back.Id, 300);
    EXPECT_EQ(back.Name, "Ann");
    EXPECT_EQ(back.Kind, Colour::Blue);
    EXPECT_EQ(back.List, (std::vector<int>{1, -1}));
    // The size is asserted first, because begin and at below rely on the entries being there.
    ASSERT_EQ(back.Map.size(), 2u);
    EXPECT_EQ(back.Map.begin()->first, 9);
    EXPECT_EQ(back.Map.at(3).Ovr, 1.5f);
    ASSERT_TRUE(back.Nested);
    EXPECT_EQ(back.Nested->Score, 5);
    EXPECT_EQ(back.Big, 5'000'000'000);
    EXPECT_TRUE(back.Flag);
}

// Saves have to load in both directions. A two-key record read as Sample leaves the other fields
// at their defaults, and a nine-key record read as OldSample has its extra keys skipped.
TEST(SaveLayoutTest, ShorterArraysKeepDefaultsAndLongerOnesAreSkipped) {
    OldSample old{42, "Old"};
    Sample fromOld = Decode<Sample>(Encode(old));
    EXPECT_EQ(fromOld.Id, 42);
    EXPECT_EQ(fromOld.Name, "Old");
    EXPECT_EQ(fromOld.Big, -1);
    EXPECT_FALSE(fromOld.Nested);

    OldSample fromNew = Decode<OldSample>(Encode(FilledSample()));
    EXPECT_EQ(fromNew.Id, 300);
    EXPECT_EQ(fromNew.Name, "Ann");

    // Whatever a retired key holds is ignored; trailing bytes after the value too.
    std::string withJunk = Bytes({0x93, 0x01, 0xc0, 0x92, 0x01, 0x02}) + "trailing";
    EXPECT_EQ(Decode<Sample>(withJunk).Id, 1);
}

TEST(SaveLayoutTest, ErrorsNameTheRecordAndTheKey) {
    struct Case {
        std::string bytes;
        std::string mentions;
    };
    // The messages give the path to the fault: the outer record and key come first, then the inner
    // ones, as in key 5 followed by Inner key 0. When the value isn't an array at all, there is no
    // key to name.
    const Case cases[] = {
        {Bytes({0x91, 0xa1, 'x'}), "Sample key 0: expected an integer, found a text"},
        {Bytes({0x96, 0x01, 0xc0, 0xc0, 0x01, 0x90, 0x81, 0x01, 0x91, 0xc3}), "Sample key 5: Inner key 0"},
        {Bytes({0x91, 0xcf, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}), "out of range"},
        {Bytes({0xa3, 'a', 'b', 'c'}), "Sample: expected an array"},
    };
    for (const auto& c : cases) {
        try {
            Decode<Sample>(c.bytes);
            ADD_FAILURE() << "no error for " << c.mentions;
        } catch (const SaveFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

TEST(SaveLayoutTest, CompetitionValueRecords) {
    // Teams are stored by number, and the second one given is the home team. This record starts
    // with a nil position that WBCVs below doesn't have, so it takes five entries against four.
    CBCVS game{ConfTeamEnum::N_ALA, ConfTeamEnum::N_GEO, 3, 2};
    EXPECT_EQ(Encode(game), Bytes({0x95, 0xc0, 0x65, 0x66, 0x03, 0x02}));
    EXPECT_EQ(Decode<CBCVS>(Encode(game)).HomeTeam, ConfTeamEnum::N_GEO);
    EXPECT_EQ(Encode(WBCVs{ConfTeamEnum::N_ALA, ConfTeamEnum::N_GEO, 1, 0}), Bytes({0x94, 0x65, 0x66, 0x01, 0x00}));
    // An array of one key sets Score and leaves TeamOvr at 0.
    ScheduleUnit unit = Decode<ScheduleUnit>(Bytes({0x91, 0x07}));
    EXPECT_EQ(unit.Score, 7);
    EXPECT_EQ(unit.TeamOvr, 0.0f);
}

class UnionTest : public ::testing::Test {
protected:
    // Registers key 2 for TextMessage once, before the tests of this suite run. The registry
    // belongs to the base type and is shared by them.
    static void SetUpTestSuite() { Save::UnionTypes<Message>::Register<TextMessage>(2); }
};

// A union is written as a pair of key and value. Key 2 would fit in one byte, but the fixed
// five-byte form is required, so general shortest-form packing must not be applied to it. A null
// pointer and an unregistered type both become nil.
TEST_F(UnionTest, KeyIsAlwaysTheFiveByteInt32) {
    Inbox inbox;
    auto text = std::make_shared<TextMessage>();
    text->Day = 3;
    text->Text = "hi";
    inbox.Messages = {text, nullptr, std::make_shared<Unkeyed>()};
    EXPECT_EQ(Encode(inbox), Bytes({0x91, 0x93, 0x92, 0xd2, 0, 0, 0, 2, 0x92, 0x03, 0xa2, 'h', 'i', 0xc0, 0xc0}));

    Inbox back = Decode<Inbox>(Encode(inbox));
    ASSERT_EQ(back.Messages.size(), 3u);
    auto* read = dynamic_cast<TextMessage*>(back.Messages[0].get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Text, "hi");
    EXPECT_EQ(back.Messages[1], nullptr);
}

TEST_F(UnionTest, UnknownKeyIsAbsentAndAWrongLengthNamesTheUnion) {
    // Key 9 isn't registered. The element is read as null but still takes its place, so the list
    // keeps its length and the rest of the save stays readable.
    Inbox unknown = Decode<Inbox>(Bytes({0x91, 0x91, 0x92, 0xd2, 0, 0, 0, 9, 0x90}));
    ASSERT_EQ(unknown.Messages.size(), 1u);
    EXPECT_EQ(unknown.Messages[0], nullptr);

    try {
        Decode<Inbox>(Bytes({0x91, 0x91, 0x93, 0x02, 0x90, 0xc0}));
        ADD_FAILURE() << "a union of three elements was accepted";
    } catch (const SaveFormatError& e) {
        EXPECT_NE(std::string(e.what()).find("MessageBase union: expected an array of 2"), std::string::npos)
            << e.what();
    }
}

// Announced lengths must be checked against the bytes that are really there before memory is
// reserved, and nesting must be limited before recursion uses up the stack. Otherwise a few bytes
// could ask for gigabytes.
TEST(SaveGuardTest, RefusesLiesAboutSizeDepthAndLength) {
    const std::string cases[] = {
        Bytes({0xdd, 0xff, 0xff, 0xff, 0xff}),        // an array of 4 billion in 5 bytes
        Bytes({0xdf, 0x7f, 0xff, 0xff, 0xff, 0, 0}),  // a map of 2 billion pairs
        Bytes({0xdb, 0x7f, 0xff, 0xff, 0xff, 'a'}),   // a text of 2 GiB
        Bytes({0xc9, 0x7f, 0xff, 0xff, 0xff, 0xff}),  // an extension of 2 GiB
        Bytes({0xc1}),                                 // the unused type byte
        std::string(100'000, '\x91'),                  // nesting 100 000 deep
        std::string(),
    };
    for (const auto& bytes : cases)
        EXPECT_THROW(Decode<Sample>(bytes), SaveFormatError) << bytes.size() << " bytes";
}

TEST(SaveGuardTest, EveryTruncationAndRandomDamageFailsCleanly) {
    std::string bytes = Encode(FilledSample());
    // Covers each proper prefix, from no bytes to all but the last. None may be mistaken for a
    // complete save.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut)
        EXPECT_THROW(Decode<Sample>(bytes.substr(0, cut)), SaveFormatError) << "cut at " << cut;

    // Seeds are fixed, so a failing case can be repeated. One to four bytes are overwritten, and
    // the result may still be valid; a normal return and SaveFormatError are therefore both
    // accepted, while any other exception fails the test.
    for (unsigned seed = 0; seed < 2000; ++seed) {
        std::mt19937 rng(seed);
        std::string damaged = bytes;
        for (int flips = 1 + static_cast<int>(rng() % 4); flips > 0; --flips)
            damaged[rng() % damaged.size()] = static_cast<char>(rng());
        try {
            Decode<Sample>(damaged);
        } catch (const SaveFormatError&) {
        }
    }
}

}  // namespace
}  // namespace Pellagon

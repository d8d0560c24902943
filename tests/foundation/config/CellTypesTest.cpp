// The value holders of configuration cells.
#include "foundation/config/CellList.h"
#include "foundation/config/RangeInt.h"
#include "foundation/config/StringEnum.h"

#include <gtest/gtest.h>

#include <unordered_set>
#include <vector>

namespace Pellagon {
namespace {

TEST(CellTypesTest, ListsHaveAFixedLengthAndCheckTheirIndex) {
    ListInt list(3);
    list[0] = 4;
    list[2] = -1;
    // The element at index 1 was never assigned, so its 0 shows that new elements start at zero.
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{4, 0, -1}));
    EXPECT_EQ(list.Length(), 3);
    // The valid indexes are 0 to 2; these are the nearest values outside.
    for (int bad : {-1, 3})
        EXPECT_THROW(list[bad], std::out_of_range) << bad;

    const ListInt empty(0);
    EXPECT_EQ(empty.begin(), empty.end());
    EXPECT_THROW(empty[0], std::out_of_range);
    // Length 0 is allowed, but a negative length is refused.
    EXPECT_THROW(ListInt(-1), std::invalid_argument);
}

TEST(CellTypesTest, ListStringContainsComparesExactly) {
    ListString positions(2);
    positions[0] = "SP";
    positions[1] = "RP";
    EXPECT_TRUE(positions.Contains("RP"));
    EXPECT_FALSE(positions.Contains("rp"));
    // A part of an element does not match, only the whole text.
    EXPECT_FALSE(positions.Contains("R"));
}

TEST(CellTypesTest, RangeIncludesBothEndsAndAnInvertedRangeHoldsNothing) {
    RangeInt range(3, 7);
    EXPECT_FALSE(range.IsInRange(2));
    EXPECT_TRUE(range.IsInRange(3));
    EXPECT_TRUE(range.IsInRange(7));
    EXPECT_FALSE(range.IsInRange(8));
    // No value is both at least 5 and at most 4; the values tried lie below, on and above the two
    // ends.
    RangeInt inverted(5, 4);
    for (int value : {3, 4, 5, 6})
        EXPECT_FALSE(inverted.IsInRange(value)) << value;
}

TEST(CellTypesTest, StringEnumRefusesEmptyTextAndComparesByText) {
    EXPECT_THROW(StringEnum(""), std::invalid_argument);
    // The cast selects the C string constructor, which must reject null itself.
    EXPECT_THROW(StringEnum(static_cast<const char*>(nullptr)), std::invalid_argument);
    StringEnum a("SP");
    StringEnum b(std::string("SP"));
    EXPECT_EQ(a, b);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_NE(a, StringEnum("sp"));
    // Equal values must hash alike, or the set below could keep both.
    EXPECT_EQ(std::hash<StringEnum>{}(a), std::hash<StringEnum>{}(b));
    EXPECT_EQ(std::unordered_set<StringEnum>({a, b}).size(), 1u);
    // Binds through the implicit conversion to a string.
    const std::string& text = a;
    EXPECT_EQ(text, "SP");
    EXPECT_EQ(a.ToString(), "SP");
}

}  // namespace
}  // namespace Pellagon

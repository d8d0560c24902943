// Row-oriented reading of a text table.
#include "foundation/config/CSVService.h"
#include "foundation/config/ConfigFixtures.h"
#include "foundation/config/ConfigLogCapture.h"

#include <gtest/gtest.h>

namespace Pellagon {
namespace {

// The table is fetched last because members are built in order: the "rows" folder must be set
// before FetchRows looks for "sheet", and the log must be empty before anything is reported.
class DataTableTest : public ::testing::Test {
protected:
    Testing::ConfigResources resources{Testing::ConfigFixtures("rows")};
    Testing::ConfigLogCapture log;
    DataTable table = CSVService::getInstance().FetchRows("sheet");
};

TEST_F(DataTableTest, ReadsTheHeaderAndTheRowsInFileOrder) {
    ASSERT_EQ(table.getRowCount(), 2);
    EXPECT_EQ(table.filedIndex("Name"), 1);
    // Column names are matched with their case, and -1 stands for a column that is not found.
    EXPECT_EQ(table.filedIndex("name"), -1);
    EXPECT_EQ(table.getDataRow(0).getString(1), "Alpha, A");
    EXPECT_EQ(table.getDataRow(1).getString("Name"), "Beta");
    EXPECT_THROW(table.getDataRow(2), std::out_of_range);
}

TEST_F(DataTableTest, TypedGettersConvertByIndexAndByName) {
    const DataRow& first = table.getDataRow(0);
    const DataRow& second = table.getDataRow(1);
    EXPECT_TRUE(first.getBool(2));
    EXPECT_FALSE(second.getBool("Flag"));
    EXPECT_EQ(first.getInt32(0), 1);
    EXPECT_EQ(first.getInt16("Big"), 300);
    // 9000000000 is above the 32-bit maximum of 2147483647, so a reader that went through int
    // would fail here.
    EXPECT_EQ(second.getInt64("Big"), 9000000000LL);
    EXPECT_FLOAT_EQ(first.getFloat32("Ratio"), 0.5f);
    EXPECT_DOUBLE_EQ(first.getDouble(4), 0.5);
    EXPECT_EQ(first.getInt32Array("Scores"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(first.getInt8Array("Scores"), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(first.getFloat32Array(3, "|"), (std::vector<float>{1, 2, 3}));
    // An empty list cell gives no elements and does not throw.
    EXPECT_TRUE(second.getInt32Array("Scores").empty());
    EXPECT_EQ(first.getStringArray("Text", "<br>"), (std::vector<std::string>{"line\\nbreak", "end"}));
}

TEST_F(DataTableTest, ByNameTextTurnsEscapesIntoLineBreaks) {
    const DataRow& first = table.getDataRow(0);
    // The raw cell holds a backslash with an n, and a <br>. Reading by name as a string turns both
    // into line breaks, while getKeyString and reading by index return the text untouched.
    EXPECT_EQ(first.getString("Text"), "line\nbreak\nend");
    EXPECT_EQ(first.getKeyString("Text"), "line\\nbreak<br>end");
    EXPECT_EQ(first.getString(6), "line\\nbreak<br>end");
}

TEST_F(DataTableTest, FailuresReachTheCaller) {
    const DataRow& first = table.getDataRow(0);
    const DataRow& second = table.getDataRow(1);
    EXPECT_THROW(second.getFloat32("Ratio"), std::invalid_argument);
    // The value is 300, which fits 16 bits but not 8, so the narrow getter throws and does not cut
    // the number short.
    EXPECT_THROW(first.getInt8("Big"), std::out_of_range);
    EXPECT_THROW(second.getInt32(5), std::out_of_range);
    EXPECT_THROW(first.getString(7), std::out_of_range);
    // An unknown name gives empty text from the string getter but an exception from the number
    // getter. An index past the last column throws even for strings.
    EXPECT_EQ(first.getString("Nope"), "");
    EXPECT_THROW(first.getInt32("Nope"), std::invalid_argument);
}

TEST_F(DataTableTest, MissingResourceGivesAnEmptyTable) {
    DataTable missing = CSVService::getInstance().FetchRows("nothing");
    EXPECT_EQ(missing.getRowCount(), 0);
    EXPECT_EQ(missing.filedIndex("Id"), -1);
    EXPECT_TRUE(log.Logged("warning: ", {"nothing"}));
    EXPECT_FALSE(CSVService::Load("  ").has_value());
}

}  // namespace
}  // namespace Pellagon

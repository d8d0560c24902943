// The CSV reader: splitting, the header map, binding columns to records and converting cells.
#include "foundation/config/CSVService.h"
#include "foundation/config/ConfColumns.h"
#include "foundation/config/ConfigBase.h"
#include "foundation/config/ConfigLogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Pellagon {
namespace {

using Testing::ConfigLogCapture;
using Cells = std::vector<std::string>;

// A record with one member for each kind of cell under test. The defaults are what a bad or
// missing cell leaves behind. Items is optional so that a list that failed to convert (no value)
// differs from an empty cell (a list of length 0).
struct Sample : ConfigBase {
    int Id = 0;
    std::string Code;
    float Ratio = 0;
    bool Flag = false;
    std::optional<ListInt> Items;
    // Holds the translation key, not the text. Its column is called Title, without the underscore.
    std::string _title;
    std::string Title() const { return Translate(_title); }
};
// The order here is the order in which ConfColumns lists the columns, which the last test relies
// on.
CONF_COLUMNS(Sample, Id, Code, Ratio, Flag, Items, _title);

struct SplitCase {
    std::string line;
    Cells cells;
};

TEST(CSVServiceTest, SplitsLinesWithQuotesAsToggles) {
    const std::vector<SplitCase> cases = {
        {R"(a,"b,c",d)", {"a", "b,c", "d"}},             // a quoted comma stays in its cell
        {R"("x""y")", {"xy"}},                          // a doubled quote is two toggles, no escape
        {R"(a"b,c"d)", {"ab,cd"}},                      // quoting may start and end inside a cell
        {" a , b ", {"a", "b"}},                        // cells are trimmed
        {"a\tb", {"ab"}},                               // a tab outside quotes disappears
        {"\"a\tb\",\"\tc\t\"", {"a\tb", "c"}},          // inside quotes it stays unless at an end
        {"\" padded \"", {"padded"}},                   // quoting does not protect end spaces
        {"a,b,", {"a", "b", ""}},                       // a trailing comma gives an empty last cell
        {"\r", {""}},                                   // a bare carriage return is one empty cell
        {"", {}},                                       // an empty line has no cells
    };
    // Note the difference between {} and {\"\"}: the loader skips a line without cells but makes a
    // record from a line with one empty cell.
    for (const auto& [line, cells] : cases)
        EXPECT_EQ(CSVService::parseLine(line), cells) << line;
}

TEST(CSVServiceTest, LineEndingInsideQuotesIsLoggedAndKeepsItsLastCell) {
    ConfigLogCapture log;
    // The open quote still covers the second comma, so the rest of the line becomes one cell,
    // \"b,c\", rather than being lost.
    EXPECT_EQ(CSVService::parseLine(R"(a,"b,c)"), (Cells{"a", "b,c"}));
    EXPECT_TRUE(log.Logged("error: ", {R"(a,"b,c)"}));

    log.Clear();
    EXPECT_EQ(CSVService::parseLine2(R"(a,"b)"), (Cells{"a", "b"}));
    EXPECT_TRUE(log.Errors().empty());  // the row-oriented splitter only notes it at Log level
}

TEST(CSVServiceTest, SharedCellListIsReplacedByTheNextSplit) {
    // The reference is to the reader's shared list, not to a copy. The next parseLine call
    // overwrites it, so a caller that needs the cells for longer must copy them first.
    const Cells& first = CSVService::parseLine("a,b");
    CSVService::parseLine("c");
    EXPECT_EQ(first, Cells{"c"});
    EXPECT_EQ(CSVService::parseLine2("a,b"), (Cells{"a", "b"}));
}

TEST(CSVServiceTest, HeaderSkipsCommentColumnsAndKeepsFirstPlaceOfRepeatedNames) {
    CSVService::HeaderMap header = CSVService::ParseHeader(" Id ,#note,Code,Ratio,Code");
    std::vector<std::pair<std::string, int>> entries(header.begin(), header.end());
    // Indexes count every cell of the line, comment columns included: Id 0, #note 1, Code 2, Ratio
    // 3, Code 4. The repeated Code keeps its early place in the map's order but takes the later
    // index, 4, so the last such column supplies the value.
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, int>>{{"Id", 0}, {"Code", 4}, {"Ratio", 3}}));
}

TEST(CSVServiceTest, LoadsRecordsBindingColumnsByNameWithoutRegardToCase) {
    ConfigLogCapture log;
    // The header mixes letter case, stray spaces, a comment column and a name that Sample lacks.
    // The lines differ too: one ends in CR LF, and one is empty.
    const std::string csv =
        "ID, code ,#comment,Unknown,RATIO,flag,items,Title\n"
        "1,A,ignored,x,0.5,TRUE,1|2|3,key_a\r\n"
        "\n"
        "2,B,,,-1.25, false ,,key_b\n";
    std::vector<Sample> rows = CSVService::LoadObjects<Sample>(csv, "config/Sample");
    // The empty line between the two records has no cells and makes no row.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Id, 1);
    EXPECT_EQ(rows[0].Code, "A");
    EXPECT_FLOAT_EQ(rows[0].Ratio, 0.5f);
    EXPECT_TRUE(rows[0].Flag);
    ASSERT_TRUE(rows[0].Items);
    EXPECT_EQ(rows[0].Items->Array(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(rows[0]._title, "key_a");  // the carriage return was trimmed off the last cell
    EXPECT_EQ(rows[1].Id, 2);
    EXPECT_FLOAT_EQ(rows[1].Ratio, -1.25f);
    EXPECT_FALSE(rows[1].Flag);
    // An empty list cell is valid: the optional holds a list of length 0.
    ASSERT_TRUE(rows[1].Items);
    EXPECT_EQ(rows[1].Items->Length(), 0);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_FALSE(log.Logged("warning: ", {}));
}

TEST(CSVServiceTest, BadCellsAndShortLinesAreLoggedAndTheRowIsKept) {
    ConfigLogCapture log;
    const std::string csv =
        "Id,Code,Ratio,Items\n"
        "x,A,1.5,1||2\n"  // line 2: an id that is no number, a list with an empty part
        "7,B\n";          // line 3: Ratio and Items are missing
    std::vector<Sample> rows = CSVService::LoadObjects<Sample>(csv, "config/Sample");
    ASSERT_EQ(rows.size(), 2u);
    // A failed cell costs only its own member: Id keeps 0 while Code and Ratio of the same line
    // are still read.
    EXPECT_EQ(rows[0].Id, 0);
    EXPECT_EQ(rows[0].Code, "A");
    EXPECT_FLOAT_EQ(rows[0].Ratio, 1.5f);
    // One empty part rejects the whole list; 1 and 2 are not kept as a partial result.
    EXPECT_FALSE(rows[0].Items);
    EXPECT_EQ(rows[1].Id, 7);
    EXPECT_FALSE(rows[1].Items);
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_TRUE(log.Logged("error: ", {"config/Sample", "line 2", "'Id'", "'x'"}));
    EXPECT_TRUE(log.Logged("error: ", {"config/Sample", "line 2", "'Items'", "'1||2'"}));
    EXPECT_EQ(log.Count("warning: ", {"is missing from the line"}), 2u);
    EXPECT_TRUE(log.Logged("warning: ", {"config/Sample", "line 3", "'Ratio'", "7,B"}));
}

TEST(CSVServiceTest, RowsWithoutAnyBoundColumnAreDropped) {
    ConfigLogCapture log;
    // Neither Other nor Note is a column of Sample, so both lines are dropped without an error,
    // although they hold data.
    EXPECT_TRUE(CSVService::LoadObjects<Sample>("Other,Note\n1,x\n2,y\n").empty());
    EXPECT_TRUE(log.Errors().empty());
}

// Left in place, the mark would stick to the first column's name and unbind it on every row.
TEST(CSVServiceTest, ALeadingByteOrderMarkIsRemovedWithOneWarningNamingTheTable) {
    ConfigLogCapture log;
    // The last hex escape ends at the I, which is no hex digit. A header starting with a letter
    // from A to F would be absorbed into the escape unless the literal were split.
    std::vector<Sample> rows = CSVService::LoadObjects<Sample>("\xEF\xBB\xBFId,Code\n5,A\n6,B\n", "config/Sample");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Id, 5);
    EXPECT_EQ(rows[1].Id, 6);
    // The mark belongs to the text, not to a row, so two rows still give one warning.
    EXPECT_EQ(log.Count("warning: ", {}), 1u);
    EXPECT_TRUE(log.Logged("warning: ", {"config/Sample", "byte-order mark"}));
    EXPECT_TRUE(log.Errors().empty());
}

// A number cell must be finite and an integer cell within its range; otherwise it is a bad cell
// like any other: logged naming table, line and column, and the member keeps its default.
TEST(CSVServiceTest, NonFiniteAndOverflowingNumbersAreBadCells) {
    struct Case {
        std::string column, cell;
    };
    // 1e39 is above the largest float, about 3.4e38, and 99999999999 is above 2147483647.
    // 4294967296 is 2 to the power 32, which would turn into 0 if it were cut to 32 bits, so it
    // shows that list parts are range-checked as well.
    for (const Case& c : {Case{"Ratio", "nan"}, Case{"Ratio", "inf"}, Case{"Ratio", "-Infinity"},
                          Case{"Ratio", "1e39"}, Case{"Id", "99999999999"}, Case{"Items", "1|nan"},
                          Case{"Items", "1|4294967296"}}) {
        ConfigLogCapture log;
        // The Code column always converts, so the row exists even though the cell under test
        // fails.
        std::string csv = "Code," + c.column + "\nA," + c.cell + "\n";
        std::vector<Sample> rows = CSVService::LoadObjects<Sample>(csv, "config/Sample");
        ASSERT_EQ(rows.size(), 1u) << c.cell;
        EXPECT_EQ(rows[0].Id, 0) << c.cell;
        EXPECT_EQ(rows[0].Ratio, 0.0f) << c.cell;
        EXPECT_FALSE(rows[0].Items) << c.cell;
        EXPECT_EQ(log.Errors().size(), 1u) << c.cell;
        EXPECT_TRUE(log.Logged("error: ", {"config/Sample", "line 2", "'" + c.column + "'", c.cell})) << c.cell;
    }
}

TEST(CSVServiceTest, BlankLineOfACrLfFileStillMakesARecord) {
    ConfigLogCapture log;
    std::vector<Sample> rows = CSVService::LoadObjects<Sample>("Id,Code\r\n\r\n3,C\r\n");
    // After the split at the line feed, the blank line still holds a carriage return. That gives
    // one empty cell instead of none, so it becomes a record with the default Id, whereas a blank
    // line in a file with plain line feeds is skipped.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Id, 0);
    EXPECT_EQ(rows[1].Id, 3);
    EXPECT_EQ(log.Errors().size(), 1u);  // the empty number
}

TEST(CSVServiceTest, TextWithoutAnyLineThrows) {
    EXPECT_THROW(CSVService::LoadObjects<Sample>(""), std::runtime_error);
    // Empty lines do not count as lines, so there is no header to read here either.
    EXPECT_THROW(CSVService::LoadObjects<Sample>("\n\n"), std::runtime_error);
}

TEST(CSVServiceTest, ConvertsNumbersAndTruthValuesCultureIndependently) {
    ConfigLogCapture log;
    EXPECT_EQ(CSVService::ParseString<int>(" -42 "), -42);
    EXPECT_EQ(CSVService::ParseString<int>("+7"), 7);
    // The largest int is accepted; the list of bad cells below has the value one above it.
    EXPECT_EQ(CSVService::ParseString<int>("2147483647"), 2147483647);
    EXPECT_EQ(CSVService::ParseString<float>("0.8"), 0.8f);
    EXPECT_EQ(CSVService::ParseString<float>("-3"), -3.0f);
    EXPECT_EQ(CSVService::ParseString<bool>("True"), true);
    EXPECT_EQ(CSVService::ParseString<bool>("FALSE"), false);
    EXPECT_TRUE(log.Errors().empty());

    // The whole cell must be a decimal integer: 12abc is refused rather than read as 12, and 0x10
    // is not taken as hexadecimal.
    for (std::string_view bad : {"", "1.5", "12abc", "2147483648", "0x10", "1 2"})
        EXPECT_FALSE(CSVService::ParseString<int>(bad)) << bad;
    // A decimal comma is refused whatever the locale; only the point separates the fraction.
    for (std::string_view bad : {"", "0,8", "1.2.3", "abc"})
        EXPECT_FALSE(CSVService::ParseString<float>(bad)) << bad;
    for (std::string_view bad : {"", "1", "yes"})
        EXPECT_FALSE(CSVService::ParseString<bool>(bad)) << bad;
    // One error for each refused cell: 6 integers, 4 floats and 3 truth values make 13.
    EXPECT_EQ(log.Errors().size(), 13u);
}

TEST(CSVServiceTest, ConvertsListAndRangeCells) {
    ConfigLogCapture log;
    // Integer parts are trimmed, so \" 4\" reads as 4.
    EXPECT_EQ(CSVService::ParseString<ListInt>("3|-1| 4")->Array(), (std::vector<int>{3, -1, 4}));
    EXPECT_EQ(CSVService::ParseString<ListInt>("")->Length(), 0);
    // String parts keep their spaces, and empty parts count: the two bars at the end add two empty
    // strings.
    EXPECT_EQ(CSVService::ParseString<ListString>("a| b||")->Array(), (std::vector<std::string>{"a", " b", "", ""}));
    EXPECT_EQ(CSVService::ParseString<ListString>("")->Length(), 0);
    // A range uses the first two parts and ignores the 9.
    EXPECT_EQ(CSVService::ParseString<RangeInt>("3|7|9"), RangeInt(3, 7));
    EXPECT_EQ(CSVService::ParseString<RangeInt>(""), RangeInt(0, 0));
    EXPECT_EQ(CSVService::ParseString<StringEnum>("SP"), StringEnum("SP"));
    EXPECT_TRUE(log.Errors().empty());

    // Unlike in a string list, an empty part is an error here, also after a trailing bar.
    EXPECT_FALSE(CSVService::ParseString<ListInt>("1||2"));
    EXPECT_FALSE(CSVService::ParseString<ListInt>("1|2|"));
    EXPECT_FALSE(CSVService::ParseString<ListInt>("1|x"));
    // One part is too few for a range, although an empty cell gives 0 to 0.
    EXPECT_FALSE(CSVService::ParseString<RangeInt>("5"));
    EXPECT_FALSE(CSVService::ParseString<RangeInt>("1|x"));
    EXPECT_FALSE(CSVService::ParseString<StringEnum>(""));
    EXPECT_EQ(log.Errors().size(), 6u);
}

TEST(CSVServiceTest, LocalisedColumnKeepsTheKeyAndTranslatesAtEveryRead) {
    std::vector<Sample> rows = CSVService::LoadObjects<Sample>("Id,Title\n1,greeting\n2,missing\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Title(), "greeting");  // no translation installed: the key reads back

    // Static, so the lambda can read it without a capture and sees the language set at the time of
    // each call.
    static std::string language;
    ConfigBase::SetTranslator([](const std::string& key) {
        return key == "greeting" ? (language == "fr" ? std::string("Bonjour") : std::string("Hello")) : key;
    });
    language = "en";
    EXPECT_EQ(rows[0].Title(), "Hello");
    language = "fr";
    // The rows were not loaded again; the new language shows because Title() translates on each
    // call.
    EXPECT_EQ(rows[0].Title(), "Bonjour");
    EXPECT_EQ(rows[1].Title(), "missing");
    // The translator is shared by all records, so leaving it installed would change what later
    // tests in the same process read.
    ConfigBase::SetTranslator(nullptr);
    EXPECT_EQ(rows[0]._title, "greeting");
}

TEST(CSVServiceTest, ColumnNamesComeFromTheMembers) {
    std::vector<std::string> names;
    for (const auto& column : ConfColumns<Sample>())
        names.push_back(column.name);
    // Names follow the order of CONF_COLUMNS, and _title becomes Title: the underscore goes and
    // the first letter is raised.
    EXPECT_EQ(names, (std::vector<std::string>{"Id", "Code", "Ratio", "Flag", "Items", "Title"}));
    EXPECT_EQ(ConfTableName<Sample>(), "Sample");
}

}  // namespace
}  // namespace Pellagon

/*
 * Checks the general helpers: clamping, parsing, formatting, coordinate conversion, colours and
 * random choices. The fixture empties the engine log's recent lines before each test, so a test
 * can check both a result and whether something was logged. An empty Lines() after a run of good
 * calls shows that they stayed quiet, and Logged() afterwards finds the line of a bad one.
 */
#include "foundation/util/Utility.h"

#include "foundation/core/CoreTexts.h"
#include "foundation/util/UtilTexts.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Pellagon {
namespace {

using Platform::EngineLog;

class UtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineLog::SetStderrEnabled(false);
        EngineLog::ClearRecent();
    }
    void TearDown() override { EngineLog::SetStderrEnabled(true); }

    static std::vector<std::string> Lines() { return EngineLog::RecentLines(); }
    static bool Logged(std::string_view level, std::string_view part) {
        auto lines = Lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.starts_with(level) && line.find(part) != std::string::npos;
        });
    }
};

// KeepInRange takes the value first, LimitRange takes it last. With min 10, max 1 and value 5, the
// first gives 10 because 5 is below min, and the second gives 1. Lerp limits its factor to 0..1.
TEST_F(UtilityTest, ClampsPickTheirBoundsAsDocumented) {
    EXPECT_EQ(Utility::KeepInRange(5, 1, 10), 5);
    EXPECT_EQ(Utility::KeepInRange(-3, 1, 10), 1);
    EXPECT_EQ(Utility::KeepInRange(30, 1, 10), 10);
    EXPECT_TRUE(Lines().empty());
    // Crossed bounds: the integer form warns and min wins for a target below it ...
    EXPECT_EQ(Utility::KeepInRange(5, 10, 1), 10);
    EXPECT_TRUE(Logged("warning", "KeepInRange"));
    // ... while LimitRange lets max win.
    EXPECT_EQ(Utility::LimitRange(10, 1, 5), 1);
    EXPECT_DOUBLE_EQ(Utility::KeepInRange(2.5, 0.0, 1.0), 1.0);
    EXPECT_FLOAT_EQ(Utility::Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_FLOAT_EQ(Utility::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(Utility::Lerp(2.0f, 4.0f, 7.0f), 4.0f);
}

TEST_F(UtilityTest, ApproximateComparisonIsRelative) {
    // The allowed gap grows with the values: 0.5 apart passes at a million, while 0.001 apart
    // fails at 1.
    EXPECT_TRUE(Utility::IsApproximately(1000000.0f, 1000000.5f));
    EXPECT_FALSE(Utility::IsApproximately(1.0f, 1.001f));
    EXPECT_TRUE(Utility::IsApproximatelyZero(0.0f));
    EXPECT_FALSE(Utility::IsApproximatelyZero(0.5f));
}

TEST_F(UtilityTest, NumberParsersWarnAndGiveZeroOnBadText) {
    EXPECT_EQ(Utility::ToInt(" 42 "), 42);
    EXPECT_EQ(Utility::ToInt("-7"), -7);
    EXPECT_FLOAT_EQ(Utility::ToFloat("2.5"), 2.5f);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Utility::ToInt("4x"), 0);
    EXPECT_TRUE(Logged("warning", "4x"));
    EXPECT_EQ(Utility::ToFloat(""), 0.0f);
    EXPECT_EQ(Utility::ToFormattedLong("1,234,567"), 1234567);
    EXPECT_EQ(Utility::ToFormattedLong("  "), 0);
    EXPECT_EQ(Utility::ToFormattedLong("abc"), 0);
}

TEST_F(UtilityTest, ScreenLerpIsZeroAt16By9AndOneAt21By9) {
    EXPECT_NEAR(Utility::GetScreenLerpT(1080, 1920), 0.0f, 1e-5f);
    EXPECT_NEAR(Utility::GetScreenLerpT(1080, 2520), 1.0f, 1e-5f);
    // The factor is not capped: 3000/1080 is about 2.78, beyond 21:9 at 2.33, so callers can get
    // more than 1.
    EXPECT_GT(Utility::GetScreenLerpT(1080, 3000), 1.0f);
    Platform::Engine engine;
    engine.SetScreen({1080, 2520});
    EXPECT_NEAR(Utility::GetScreenLerpT(), 1.0f, 1e-5f);
}

TEST_F(UtilityTest, CoordinatesConvertBetweenScreenWorldAndLocalSpaces) {
    Platform::Engine engine;
    Platform::GameObject& canvas = engine.ActiveScene().CreateObject("canvas");
    auto& root = Platform::UI::RectOf(canvas);
    root.SetAnchors({0, 0}, {0, 0});
    root.SetPivot({0, 0});
    root.SetSizeDelta({720, 1440});
    auto box = [&](float x, float y) -> Platform::UI::RectTransform& {
        auto& rect = Platform::UI::RectOf(canvas.AddChild("box"));
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({x, y});
        return rect;
    };
    auto& a = box(100, 200);
    auto& b = box(300, 50);
    auto camera = Platform::UI::Canvas::CameraFor({1440, 2880});  // two pixels a unit
    using P = Utility::Point;
    // Box a stands at (100, 200), so local (10, 20) is world (110, 220), and at two pixels a unit
    // that is screen (220, 440). The calls below walk the same chain in both directions.
    EXPECT_EQ(Utility::ConvertLocalPositionToWorldPosition(a, {10, 20, 0}), (P{110, 220, 0}));
    EXPECT_EQ(Utility::ConvertLocalPositionToScreenPosition(a, {10, 20, 0}, camera), (P{220, 440, 0}));
    EXPECT_EQ(Utility::ConvertScreenPositionToLocalPosition(a, {220, 440, 0}, camera), (P{10, 20, 0}));
    EXPECT_EQ(Utility::ConvertScreenPositionToWorldPosition(a, {220, 440, 0}, camera), (P{110, 220, 0}));
    EXPECT_EQ(Utility::ConvertWorldPositionToScreenPosition({110, 220, 5}, camera), (P{220, 440, 0}));
    // Goes by way of world space: (110, 220) less b's corner (300, 50) is (-190, 170).
    EXPECT_EQ(Utility::ConvertLocalPosition(a, {10, 20, 0}, b), (P{-190, 170, 0}));
}

TEST_F(UtilityTest, GetItemSpriteFindsTheFirstOfThatName) {
    Platform::UI::Sprite first, second, other;
    first.name = second.name = "star";
    other.name = "lock";
    std::vector<const Platform::UI::Sprite*> sprites{&other, &first, &second};
    EXPECT_EQ(Utility::GetItemSprite(sprites, "star"), &first);
    EXPECT_EQ(Utility::GetItemSprite(sprites, "moon"), nullptr);
}

TEST_F(UtilityTest, SplitToItemsKeepsTheTriplesBeforeABadPart) {
    auto items = Utility::SplitToItems("1,2,3|4,5,6", "|", ",");
    EXPECT_EQ(items, (std::vector<std::array<int, 3>>{{1, 2, 3}, {4, 5, 6}}));
    items = Utility::SplitToItems("1,2,3|4,5|7,8,9", "|", ",");
    // The middle part has two numbers, so parsing stops there: 7,8,9 is well formed but is not
    // taken, and the error line carries the whole input.
    EXPECT_EQ(items, (std::vector<std::array<int, 3>>{{1, 2, 3}}));
    EXPECT_TRUE(Logged("error", "1,2,3|4,5|7,8,9"));
}

TEST_F(UtilityTest, GroupAndDictionaryParsers) {
    // Each group keeps its first two values, so the 9 is dropped, and the empty group between the
    // semicolons is skipped. A group with too few values or a non-number throws instead.
    EXPECT_EQ(Utility::PaserGroupValues("1:2:9;;3:4", 2), (std::vector<std::vector<int>>{{1, 2}, {3, 4}}));
    EXPECT_TRUE(Utility::PaserGroupValues("", 2).empty());
    EXPECT_THROW(Utility::PaserGroupValues("1", 2), std::invalid_argument);
    EXPECT_THROW(Utility::PaserGroupValues("1:x", 2), std::invalid_argument);

    // The groups are joined as the entries of the crash report's role snapshot are.
    std::string joined = fmt::format("5:6{}7:8", CoreTexts::splitStr);
    EXPECT_EQ(Utility::PaserGroupValues(joined, 2), (std::vector<std::vector<int>>{{5, 6}, {7, 8}}));

    // A repeated key replaces the earlier value here, 10 then 30, while GetKeyValuePairs below
    // adds them up, 10 + 5 = 15. The two differ for any input with duplicates.
    auto overwritten = Utility::PaserDictionaryValues("1:10;2:20;1:30");
    EXPECT_EQ(overwritten.size(), 2u);
    EXPECT_EQ(overwritten.at(1), 30);

    auto summed = Utility::GetKeyValuePairs("1=10,2=20,1=5", ",", "=");
    EXPECT_EQ(summed.at(1), 15);
    EXPECT_EQ(summed.begin()->first, 1);  // insertion order
    // An empty entry throws here, unlike the empty group that PaserGroupValues skips.
    EXPECT_THROW(Utility::GetKeyValuePairs("1=10,,2=3", ",", "="), std::invalid_argument);

    EXPECT_EQ(Utility::SplitToInt("3|1|2", "|"), (std::vector<int>{3, 1, 2}));
    EXPECT_THROW(Utility::SplitToInt("3||2", "|"), std::invalid_argument);

    // The lenient parser: the blank and the x are left out and the numbers around them kept, where
    // SplitToInt throws on an empty part.
    EXPECT_EQ(Utility::getIntListFormString("1, ,2,x,3"), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(Logged("warning", "x"));
    EXPECT_TRUE(Utility::getIntListFormString(" ").empty());
}

// The largest unit that is not zero picks the format: 59 stays in seconds, 60 is 1 minute 0
// seconds, and 90061 is 1 day, 1 hour, 1 minute and 1 second. Expected texts are built from the
// same UtilTexts formats, so rewording those does not break the test.
TEST_F(UtilityTest, LeftTimeTextsPickTheirFormat) {
    using namespace UtilTexts;
    struct Case {
        std::int64_t seconds;
        std::string expected;
    };
    for (const Case& c : std::vector<Case>{
             {59, Utility::FormatStr(SecondFormat, 59)},
             {60, Utility::FormatStr(MinuteFormat, 1, 0)},
             {3600, Utility::FormatStr(HourFormat, 1, 0, 0)},
             {3661, Utility::FormatStr(HourFormat, 1, 1, 1)},
             {86400, Utility::FormatStr(DayFormat, 1, 0, 0, 0)},
             {90061, Utility::FormatStr(DayFormat, 1, 1, 1, 1)},
         })
        EXPECT_EQ(Utility::FormatLeftTime(c.seconds), c.expected) << c.seconds;
    EXPECT_EQ(Utility::FormatLeftTimePlace(59), "00:00:59");
    EXPECT_EQ(Utility::FormatLeftTimePlace(86400), Utility::FormatStr(DayFormat, 1, 0, 0, 0));
    EXPECT_EQ(Utility::ShortFormatLeftTime(90061), Utility::FormatStr(ShortDayFormat, 1));
    EXPECT_EQ(Utility::ShortFormatLeftTime(61), Utility::FormatLeftTime(61));
}

TEST_F(UtilityTest, ZerofillAndTheListFormLeaveHoursUncapped) {
    EXPECT_EQ(Utility::Zerofill(7), "07");
    EXPECT_EQ(Utility::Zerofill(12), "12");
    EXPECT_EQ(Utility::Zerofill(-1), UtilTexts::NumberPlaceholder);
    // There is no day part, so the day runs on into the hours: 90061 / 3600 is 25, with 1 minute
    // and 1 second left.
    EXPECT_EQ(Utility::FormatLeftTimeWithList(90061), (std::array<std::string, 3>{"25", "01", "01"}));
    std::string none(UtilTexts::NumberPlaceholder);
    EXPECT_EQ(Utility::FormatLeftTimeWithList(-5), (std::array<std::string, 3>{none, none, none}));
}

// Leading parts that are zero are left out, but once hours show, zero minutes and seconds stay:
// 3600 is 1:00:00. Hours are not padded, the later parts are: 3725 is 1:02:05 and 65 is 01:05. A
// negative time gives an empty text.
TEST_F(UtilityTest, TimeToHMSShowsOnlyThePartsThatCount) {
    struct Case {
        std::int64_t seconds;
        bool dots;
        std::string expected;
    };
    for (const Case& c : std::vector<Case>{
             {3725, true, "1:02:05"},
             {3725, false, "1h02m05s"},
             {65, true, "01:05"},
             {59, true, "59"},
             {5, false, "05s"},
             {3600, true, "1:00:00"},
             {-1, true, ""},
         })
        EXPECT_EQ(Utility::TimeToHMS(c.seconds, c.dots), c.expected) << c.seconds;
}

TEST_F(UtilityTest, SafeFormatFillsPositionsAndNeverThrows) {
    EXPECT_EQ(Utility::SafeFormat("{1} before {0}", "a", 2), "2 before a");
    EXPECT_EQ(Utility::SafeFormat("   ", 1), "");
    EXPECT_EQ(Utility::SafeFormat("{0} {{raw}}"), "{0} {{raw}}");  // no arguments: untouched
    EXPECT_TRUE(Lines().empty());

    // One argument fills only {0}, so {1} cannot be served: SafeFormat hands the pattern back
    // unchanged and logs an error with the argument count, here 1.
    EXPECT_EQ(Utility::SafeFormat("needs {1}", 5), "needs {1}");
    // Ends the test on failure, because the next line reads Lines()[0], which an empty list does
    // not have.
    ASSERT_TRUE(Logged("error", "needs {1}"));
    EXPECT_NE(Lines()[0].find(std::string(UtilTexts::SafeFormatArgCount) + "1"), std::string::npos);

    EngineLog::ClearRecent();
    // The same failure in the quiet forms: SafeFormatNoWarn gives an empty text and FormatStr the
    // pattern itself, and neither logs.
    EXPECT_EQ(Utility::SafeFormatNoWarn("needs {1}", 5), "");
    EXPECT_EQ(Utility::FormatStr("needs {1}", 5), "needs {1}");
    EXPECT_EQ(Utility::FormatStr("", 5), "");
    EXPECT_EQ(Utility::FormatStr("{{0}}"), "{0}") << "FormatStr formats even without arguments";
    EXPECT_EQ(Utility::FormatStr("needs {0}"), "needs {0}");
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Utility::SafeFormatList("{0}-{1}", {"x", "y"}), "x-y");
}

TEST_F(UtilityTest, TextHelpers) {
    EXPECT_EQ(Utility::ToFirstUpper("pitcher"), "Pitcher");
    EXPECT_EQ(Utility::ToFirstLower("Pitcher"), "pitcher");
    EXPECT_EQ(Utility::ToFirstUpper("a"), "A");
    EXPECT_EQ(Utility::ToFirstUpper("  "), "");
    for (auto [rank, expected] : std::vector<std::pair<int, std::string>>{
             {0, "0"}, {1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {11, "11th"}, {21, "21th"}, {-2, "-2"}})
        EXPECT_EQ(Utility::ToTH(rank, false), expected) << rank;
    EXPECT_EQ(Utility::ToTH(2, true), "2ND");
    // Columns count in base 26 with digits 1 to 26 and no zero: 702 is 26*26 + 26, ZZ, and 703 is
    // 676 + 26 + 1, AAA. Numbers below 1 have no letters.
    for (auto [n, expected] : std::vector<std::pair<int, std::string>>{
             {1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"}, {702, "ZZ"}, {703, "AAA"}, {0, ""}, {-4, ""}})
        EXPECT_EQ(Utility::ToExcelColumn(n), expected) << n;
    EXPECT_EQ(Utility::ChangeThousandsSeparator(1234567), "1,234,567");
    EXPECT_EQ(Utility::ChangeThousandsSeparator(-1234), "-1,234");
    EXPECT_EQ(Utility::ChangeThousandsSeparator(999), "999");
    EXPECT_EQ(Utility::ToPercent(0.25f), "25%");
    EXPECT_EQ(Utility::ToFloatStr1(2.26f), "2.3");
}

TEST_F(UtilityTest, ColoursRoundTripAndBadTextsFallBackToWhite) {
    // Six digits leave alpha at full, hence the FF at the end of ColorToHex's text; ToColorString
    // leaves alpha out. With eight digits the last pair is alpha: hex 80 is 128 of 255.
    Color teal = Utility::HexToColor("#008080");
    EXPECT_EQ(Utility::ColorToHex(teal), "008080FF");
    EXPECT_EQ(Utility::ToColorString(teal), "#008080");
    EXPECT_FLOAT_EQ(Utility::HexToColor("0x00000080").a, 128.0f / 255.0f);
    // HexToColor throws on text it cannot read, while ToColor below warns and returns white.
    EXPECT_THROW(Utility::HexToColor("#12"), std::invalid_argument);
    EXPECT_THROW(Utility::HexToColor("#zz0000"), std::invalid_argument);

    EXPECT_EQ(Utility::ToColor("#F00"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Utility::ToColor("navy"), Utility::HexToColor("000080"));
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Utility::ToColor("not-a-colour"), Color::White());
    EXPECT_TRUE(Logged("warning", "not-a-colour"));
}

TEST_F(UtilityTest, RandomHelpersStayInTheirRanges) {
    for (int i = 0; i < 200; ++i) {
        int n = Utility::GetRandomInt(3, 5);
        EXPECT_TRUE(n >= 3 && n <= 5);
        // 99 must hit on each of the 200 passes and 0 on none, so a roll that could miss at 99
        // would make this test fail at random.
        EXPECT_TRUE(Utility::CheckHitRate(99));
        EXPECT_FALSE(Utility::CheckHitRate(0));
    }
}

TEST_F(UtilityTest, GetRandomNumbersGivesDistinctNumbersOrAnError) {
    // Three distinct numbers from 1 to 3 must be all of them, which shows that both bounds can be
    // drawn. The order is random, hence the sort.
    auto numbers = Utility::GetRandomNumbers(1, 3, 3);
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Utility::GetRandomNumbers(10, 19, 4).size(), 4u);
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(Utility::GetRandomNumbers(1, 3, 4).empty());
    EXPECT_TRUE(Logged("error", "GetRandomNumbers"));
}

TEST_F(UtilityTest, ShuffleKeepsTheElementsAndMovesThem) {
    std::vector<int> list(50);
    for (int i = 0; i < 50; ++i)
        list[i] = i;
    auto shuffled = list;
    Utility::Shuffle(shuffled);
    EXPECT_NE(shuffled, list);  // one chance in 50! of a false failure
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, list);
}

TEST_F(UtilityTest, MoveElementChecksBothIndices) {
    std::vector<char> list{'a', 'b', 'c', 'd'};
    // The target index counts in the list after removal: a comes out, b, c and d close up, and a
    // goes in at 2.
    EXPECT_TRUE(Utility::MoveElement(list, 0, 2));
    EXPECT_EQ(list, (std::vector<char>{'b', 'c', 'a', 'd'}));
    // 4 is the list's size, one past the last index, and is refused. Refused moves leave the list
    // as it was.
    EXPECT_FALSE(Utility::MoveElement(list, 1, 4));
    EXPECT_FALSE(Utility::MoveElement(list, -1, 0));
    EXPECT_EQ(list, (std::vector<char>{'b', 'c', 'a', 'd'}));
    EXPECT_TRUE(Logged("warning", "MoveElement"));
}

}  // namespace
}  // namespace Pellagon

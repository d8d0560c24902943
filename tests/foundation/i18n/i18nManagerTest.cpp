// Choosing, loading, translating and switching the language.
#include "foundation/config/ConfigBase.h"
#include "foundation/config/GameConst.h"
#include "foundation/core/ActionManager.h"
#include "foundation/i18n/LocalisationFixture.h"
#include "foundation/i18n/i18nManager.h"
#include "foundation/startup/PlayerPrefsIds.h"
#include "platform/EngineLog.h"
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Pellagon {
namespace {

using Platform::Settings;

// Each row covers one rule: a blank line, an empty cell, both spellings of a line break, a quoted
// comma, a row with too few cells, and a key that appears twice. Tests count on the row order, so
// a row added above "short" changes the number expected in the log.
constexpr std::string_view kTable =
    "Key,en,zh-TW,zh-CN\n"
    "greet,Hello,你好,你好\n"
    "\n"
    "empty_tw,Only English,,仅简体\n"
    "lines,One\\nTwo<br>Three,一\\n二,一\n"
    "\"quoted, key\",\"a, b\",甲,乙\n"
    "short,Missing cells\n"
    "greet,Hi again,再會,再会\n";

// Runs the start-up sequence in the order it needs: table on disk, language chosen, table read.
// The returned reference is to the shared manager, which the fixture destroys, so it must not be
// used after the fixture has gone.
i18nManager& Loaded(const Testing::LocalisationFixture& fixture, std::string_view table) {
    fixture.WriteTable(table);
    i18nManager& manager = i18nManager::Instance();
    manager.Initial();
    manager.LoadTxtByLanguage();
    return manager;
}

// The fixture's constructor clears the recent lines, so what is found here was logged during the
// current test.
std::vector<std::string> ErrorLines() {
    std::vector<std::string> errors;
    for (const std::string& line : Platform::EngineLog::RecentLines())
        if (line.starts_with("error: "))
            errors.push_back(line);
    return errors;
}

TEST(i18nManagerTest, DefaultIsTheFirstSupportedLanguage) {
    EXPECT_EQ(GameConst::LanguageSupportList.front(), i18nManager::DefaultLanguage());
    EXPECT_EQ(i18nManager::DefaultLanguage(), "en");
}

TEST(i18nManagerTest, InitialPicksTheSavedOrTheMappedSystemLanguage) {
    struct Case {
        const char* locale;
        const char* saved;   // nullptr: nothing saved
        const char* using_;  // GetUsingLanguage afterwards
        const char* stored;  // the store afterwards
    };
    const Case cases[] = {
        {"de_DE.UTF-8", nullptr, "en", "en"},     // mapped to de, which the game does not offer
        {"ko_KR.UTF-8", nullptr, "en", "en"},
        {"zh_CN.UTF-8", nullptr, "zh-CN", "zh-CN"},
        {"zh_TW.UTF-8", nullptr, "zh-TW", "zh-TW"},
        {"zh_HK.UTF-8", nullptr, "zh-TW", "zh-TW"},
        {"ja_JP.UTF-8", nullptr, "en", "en"},
        {"zh_CN.UTF-8", "fr", "en", "fr"},        // kept in the store, the default used
        {"en_US.UTF-8", "zh-TW", "zh-TW", "zh-TW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " saved " + (c.saved ? c.saved : "-"));
        // A new fixture for each case gives an empty store and a new manager. Without it, the
        // language stored by one case would take precedence over the locale of the next.
        Testing::LocalisationFixture fixture(c.locale);
        if (c.saved)
            Settings::SetString(PlayerPrefsIds::Language, c.saved);
        i18nManager::Instance().Initial();
        EXPECT_EQ(i18nManager::Instance().GetUsingLanguage(), c.using_);
        // Reading the store again drops values held only in memory, so the check below proves that
        // Initial wrote its choice to the file. Cases with a saved value skip this, because the
        // test does not itself write the store out after SetString.
        if (!c.saved)
            Settings::Reload();  // the choice reached the file
        EXPECT_EQ(Settings::GetString(PlayerPrefsIds::Language), c.stored);
    }
}

TEST(i18nManagerTest, TranslatesFromTheLoadedTable) {
    Testing::LocalisationFixture fixture;
    i18nManager& manager = Loaded(fixture, kTable);

    EXPECT_EQ(manager.i18n("greet"), "Hi again") << "the later row of a key wins";
    EXPECT_EQ(manager.i18n("lines"), "One\nTwo\nThree");
    EXPECT_EQ(manager.i18n("quoted, key"), "a, b");
    EXPECT_EQ(manager.i18n("unknown_key"), "unknown_key");
    EXPECT_EQ(manager.i18n("short"), "short") << "a malformed row is skipped";
    EXPECT_EQ(manager.i18n(""), "");
    EXPECT_EQ(manager.i18n("  \t"), "");

    // Switching needs no further LoadTxtByLanguage call from the test; the texts of the new
    // language are available at once.
    manager.SetLanguageType("zh-TW");
    EXPECT_EQ(manager.i18n("greet"), "再會");
    EXPECT_EQ(manager.i18n("empty_tw"), "") << "an empty cell is an empty text, not the key";
    EXPECT_EQ(manager.i18n("lines"), "一\n二");
}

TEST(i18nManagerTest, MalformedRowIsLoggedWithItsNumberLineAndCellCount) {
    Testing::LocalisationFixture fixture;
    Loaded(fixture, kTable);
    std::vector<std::string> errors = ErrorLines();
    ASSERT_EQ(errors.size(), 1u);
    // Rows are numbered among the non-empty lines, the header being 0.
    EXPECT_NE(errors[0].find("row 5"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("'short,Missing cells' has 2 cells"), std::string::npos) << errors[0];
}

// With CRLF endings the blank line still holds a carriage return, so it is not skipped as empty
// but read as a row with 0 cells. It stands above "short", which makes it the first of the two
// errors.
TEST(i18nManagerTest, CrlfTableReadsAsLfExceptBlankLinesAreMalformed) {
    std::string crlf;
    for (char c : kTable)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);

    Testing::LocalisationFixture fixture;
    i18nManager& manager = Loaded(fixture, crlf);
    EXPECT_EQ(manager.i18n("greet"), "Hi again");
    EXPECT_EQ(manager.i18n("lines"), "One\nTwo\nThree");
    EXPECT_EQ(manager.i18n("empty_tw"), "Only English");
    std::vector<std::string> errors = ErrorLines();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("'' has 0 cells"), std::string::npos) << errors[0];
}

// The fallback is the key, not the English text: zh-CN is in use and the table has only an en
// column. The two blocks keep the fixtures apart, as the first must restore the shared state
// before the second changes it.
TEST(i18nManagerTest, LanguageWithoutColumnOrTableGivesTheKey) {
    {
        Testing::LocalisationFixture fixture("zh_CN.UTF-8");
        i18nManager& manager = Loaded(fixture, "Key,en\ngreet,Hello\n");
        EXPECT_EQ(manager.i18n("greet"), "greet");
    }
    {
        Testing::LocalisationFixture fixture;  // no table written
        i18nManager::Instance().LoadTxtByLanguage();
        EXPECT_EQ(i18nManager::Instance().i18n("greet"), "greet");
    }
}

// Columns and rows differ here: for a repeated language the first column wins, while for a
// repeated key the last row does.
TEST(i18nManagerTest, RepeatedLanguageInTheHeaderFillsOnlyItsFirstColumn) {
    Testing::LocalisationFixture fixture;
    i18nManager& manager = Loaded(fixture, "Key,en,en\ngreet,First,Second\n");
    EXPECT_EQ(manager.i18n("greet"), "First");
}

TEST(i18nManagerTest, SetLanguageTypeSavesASupportedCodeAndTellsTheLabels) {
    Testing::LocalisationFixture fixture;
    i18nManager& manager = Loaded(fixture, kTable);
    int raised = 0;
    // Added after the table is loaded, so the two expected calls are one for each SetLanguageType,
    // including the one with an unsupported code.
    auto handle = ActionManager::I18n::OnLoadLanguageI18nFile.Add([&] { ++raised; });

    manager.SetLanguageType("zh-CN");
    EXPECT_EQ(manager.GetUsingLanguage(), "zh-CN");
    manager.SetLanguageType("de");
    EXPECT_EQ(manager.GetUsingLanguage(), "en");
    Settings::Reload();
    EXPECT_EQ(Settings::GetString(PlayerPrefsIds::Language), "en") << "the default is saved, not the unsupported code";
    EXPECT_EQ(raised, 2);
    // The handler refers to a local variable and the event outlives the test, so it has to be
    // removed before returning. The checks above are EXPECT and not ASSERT, so this line is
    // reached even when one of them fails.
    ActionManager::I18n::OnLoadLanguageI18nFile.Remove(handle);
}

// The test installs no translator itself; starting the manager and loading its table must be
// enough to connect the configuration records to it.
TEST(i18nManagerTest, ConfigurationRecordsTranslateThroughTheLoadedTable) {
    Testing::LocalisationFixture fixture;
    Loaded(fixture, kTable);
    EXPECT_EQ(ConfigBase::Translate("greet"), "Hi again");
    EXPECT_EQ(ConfigBase::Translate("no_such_key"), "no_such_key");
}

}  // namespace
}  // namespace Pellagon

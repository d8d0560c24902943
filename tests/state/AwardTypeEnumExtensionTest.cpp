/*
 * Looks up the display name of award types in the shipped English table and checks that a type
 * without a name gets a fixed text and leaves a warning in the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/i18n/LocalisationFixture.h"
#include "foundation/i18n/i18nManager.h"
#include "platform/AppPaths.h"
#include "platform/EngineLog.h"
#include "state/AwardTypeEnumExtension.h"

namespace Pellagon {
namespace {

// The shipped localisation table, in English.
class AwardTypeNameTest : public ::testing::Test {
protected:
    // The table must be written before the manager starts and loads its texts. The log is cleared
    // last, so that warnings from loading do not enter the count the test makes.
    void SetUp() override {
        std::ifstream shipped(Platform::AppPaths::SourceDir() / "resources/i18n/Localization.csv",
                              std::ios::binary);
        std::ostringstream table;
        table << shipped.rdbuf();
        fixture_.WriteTable(table.str());
        i18nManager::Instance().Initial();
        i18nManager::Instance().LoadTxtByLanguage();
        Platform::EngineLog::ClearRecent();
    }

    Testing::LocalisationFixture fixture_;
};

TEST_F(AwardTypeNameTest, TheAllStarAwardTheMvpAndTheTitlesHaveNamesAndOtherTypesAFixedText) {
    struct Case {
        AwardTypeEnum type;
        const char* name;
    };
    // The last two rows are the ones without a name: one declared type and one number cast to the
    // enum.
    const Case cases[] = {
        {AwardTypeEnum::ALLSTAR, "All-Star MVP"},     {AwardTypeEnum::MVP, "Season MVP"},
        {AwardTypeEnum::KingVardel, "Vardel Award"}, {AwardTypeEnum::KingQuarrin, "Quarrin Award"},
        {AwardTypeEnum::KingGoldGlove, "Gold Glove"}, {AwardTypeEnum::KingSteal, "Stolen Base King"},
        {AwardTypeEnum::KingSilverBat, "Silver Bat"}, {AwardTypeEnum::KingSelvane, "Selvane Slugger Award"},
        {AwardTypeEnum::MVPBatter, "Award"},          {static_cast<AwardTypeEnum>(11), "Award"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AwardTypeEnumExtension::GetAwardTypeName(c.type), c.name) << EnumValue(c.type);
    // Each matching line adds 1, and the two unnamed types are looked up once each, so two
    // warnings are due.
    int warnings = 0;
    for (const std::string& line : Platform::EngineLog::RecentLines())
        warnings += line.starts_with("warning: ") && line.find("has no name") != std::string::npos;
    EXPECT_EQ(warnings, 2);
}

}  // namespace
}  // namespace Pellagon

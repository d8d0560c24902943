// Resource loading with warnings.
#include "foundation/i18n/LocalisationFixture.h"
#include "foundation/startup/ResManager.h"
#include "platform/EngineLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Pellagon {
namespace {

// Counts the recent warning lines that contain the piece; each match adds 1. Lines of other kinds
// are passed over even when they hold the same text.
std::size_t Warnings(std::string_view piece) {
    std::size_t count = 0;
    for (const std::string& line : Platform::EngineLog::RecentLines())
        count += line.starts_with("warning: ") && line.find(piece) != std::string::npos;
    return count;
}

class ResManagerTest : public ::testing::Test {
protected:
    ResManagerTest() {
        std::filesystem::create_directories(fixture_.Resources() / "texts");
        std::filesystem::create_directories(fixture_.Resources() / "empty");
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before a test loads it.
        std::ofstream(fixture_.Resources() / "texts" / "a.txt") << "first";
        std::ofstream(fixture_.Resources() / "texts" / "b.txt") << "second";
    }
    Testing::LocalisationFixture fixture_;
    ResManager& resources_ = ResManager::Instance();
};

TEST_F(ResManagerTest, LoadGivesTheResourceOrNothingWithAWarning) {
    // Resource paths leave out the extension: "texts/a" finds a.txt.
    EXPECT_EQ(resources_.Load<std::string>("texts/a"), "first");
    EXPECT_EQ(resources_.Load<std::string>("texts/none"), std::nullopt);
    EXPECT_EQ(Warnings("no such resource: texts/none"), 1u);
    // A path of nothing but white space counts as blank and gets a warning of its own, not the one
    // for a missing resource.
    EXPECT_EQ(resources_.Load<std::string>(" \t"), std::nullopt);
    EXPECT_EQ(Warnings("blank path"), 1u);
}

TEST_F(ResManagerTest, LoadAllTellsAnEmptyFolderFromAMissingOne) {
    EXPECT_EQ(resources_.LoadAll<std::string>("texts"), (std::vector<std::string>{"first", "second"}));

    // The empty folder still logs a warning, but the caller gets a list. Only a missing folder or
    // a blank path gives nullopt.
    std::optional<std::vector<std::string>> empty = resources_.LoadAll<std::string>("empty");
    ASSERT_TRUE(empty.has_value()) << "an empty folder gives an empty list, not nothing";
    EXPECT_TRUE(empty->empty());
    EXPECT_EQ(Warnings("no resource of that kind in empty"), 1u);

    EXPECT_EQ(resources_.LoadAll<std::string>("missing"), std::nullopt);
    EXPECT_EQ(Warnings("no such resource: missing"), 1u);
    EXPECT_EQ(resources_.LoadAll<std::string>(""), std::nullopt);
    EXPECT_EQ(Warnings("blank path"), 1u);
}

}  // namespace
}  // namespace Pellagon

// The settings store, atomic files and text resources: what the game keeps on the device.
#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"
#include "platform/EngineLog.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Pellagon::Platform {
namespace {

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppPaths::SetDataDir(dir.Path() / "data");
        Settings::Reload();
    }
    void TearDown() override {
        AppPaths::SetDataDir(std::nullopt);
        AppPaths::SetResourcesDir(std::nullopt);
        Settings::Reload();
    }
    void WriteRaw(const std::filesystem::path& file, const std::string& bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    Testing::TempDir dir;
};

TEST_F(StoreTest, SettingsSurviveSaveAndReopen) {
    Settings::SetInt("sound", -1);
    Settings::SetFloat("volume", 0.75f);
    Settings::SetString("language", "zh-CN");
    Settings::Save();
    Settings::DeleteAll();
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("sound", 1), -1);
    EXPECT_FLOAT_EQ(Settings::GetFloat("volume"), 0.75f);
    EXPECT_EQ(Settings::GetString("language"), "zh-CN");
}

TEST_F(StoreTest, MissingOrOtherKindGivesTheCallersDefault) {
    Settings::SetString("name", "text");
    EXPECT_EQ(Settings::GetInt("absent", 7), 7);
    EXPECT_EQ(Settings::GetInt("name", 3), 3);
    EXPECT_FLOAT_EQ(Settings::GetFloat("name", 1.5f), 1.5f);
    EXPECT_TRUE(Settings::HasKey("name"));
    Settings::DeleteKey("name");
    EXPECT_FALSE(Settings::HasKey("name"));
}

TEST_F(StoreTest, DamagedSettingsFileGivesAnEmptyStore) {
    Settings::SetInt("kept", 1);
    Settings::Save();
    auto whole = *AtomicFile::Read(Settings::File());
    EngineLog::SetStderrEnabled(false);
    for (std::string damaged : {whole.substr(0, whole.size() / 2), std::string("[1,2]"), std::string("\xff\xfe")}) {
        WriteRaw(Settings::File(), damaged);
        EngineLog::ClearRecent();
        Settings::Reload();
        EXPECT_FALSE(Settings::HasKey("kept"));
        EXPECT_FALSE(EngineLog::RecentLines().empty()) << "a damaged file is reported";
        Settings::SetInt("after", 2);  // the store still works
        EXPECT_EQ(Settings::GetInt("after"), 2);
    }
    EngineLog::SetStderrEnabled(true);
}

TEST_F(StoreTest, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
    auto file = dir.Path() / "sub" / "save.bin";
    AtomicFile::Write(file, "a much longer first version");
    AtomicFile::Write(file, "short");
    EXPECT_EQ(AtomicFile::Read(file), "short");
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        EXPECT_EQ(entry.path().filename(), "save.bin");
}

TEST_F(StoreTest, FailedAtomicWriteThrowsAndKeepsTheOldFile) {
    auto blocker = dir.Path() / "blocker";
    WriteRaw(blocker, "i am a file, not a folder");
    try {
        AtomicFile::Write(blocker / "save.bin", "x");
        FAIL() << "writing under a regular file must fail";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("save.bin"), std::string::npos);
    }
    EXPECT_EQ(AtomicFile::Read(blocker), "i am a file, not a folder");
}

TEST_F(StoreTest, ResourcesResolveInsideTheirFolderOnly) {
    AppPaths::SetResourcesDir(dir.Path() / "res");
    WriteRaw(dir.Path() / "res" / "config" / "ConfTeam.csv", "Id\n1\n");
    WriteRaw(dir.Path() / "secret.txt", "outside");
    EXPECT_EQ(Resources::LoadText("config/ConfTeam"), "Id\n1\n");
    EXPECT_EQ(Resources::LoadText("config/ConfTeam.csv"), "Id\n1\n");
    EXPECT_EQ(Resources::LoadText("config/Missing"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("../secret"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("/etc/hostname"), std::nullopt);
    EXPECT_EQ(Resources::List("config"), (std::vector<std::string>{"config/ConfTeam"}));
    EXPECT_EQ(Resources::List("nowhere"), std::nullopt);
}

}  // namespace
}  // namespace Pellagon::Platform

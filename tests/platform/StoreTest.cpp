// The settings store, atomic files and text resources: what the game keeps on the device.
#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"
#include "platform/AtomicFileSet.h"
#include "platform/DataDirLock.h"
#include "platform/EngineLog.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>

namespace Pellagon::Platform {
namespace {

// Points the global data folder at a temporary one and loads the settings from it. Reload has to
// follow SetDataDir, on the way in and on the way out, or the store would keep the values of the
// previous folder.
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
    // Puts bytes on disk without going through the store or AtomicFile, so tests can plant
    // damaged, foreign or blocking files.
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
    // Empties the store in memory; without a Save the file keeps its values, so what is read after
    // Reload must come from disk.
    Settings::DeleteAll();
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("sound", 1), -1);
    EXPECT_FLOAT_EQ(Settings::GetFloat("volume"), 0.75f);
    EXPECT_EQ(Settings::GetString("language"), "zh-CN");
}

TEST_F(StoreTest, MissingOrOtherKindGivesTheCallersDefault) {
    Settings::SetString("name", "text");
    EXPECT_EQ(Settings::GetInt("absent", 7), 7);
    // A text is not converted: asking for it as a number gives the default, just as for a missing
    // key.
    EXPECT_EQ(Settings::GetInt("name", 3), 3);
    EXPECT_FLOAT_EQ(Settings::GetFloat("name", 1.5f), 1.5f);
    EXPECT_TRUE(Settings::HasKey("name"));
    Settings::DeleteKey("name");
    EXPECT_FALSE(Settings::HasKey("name"));
}

// The store is a flat object of integers, floats and texts. Any other file, however deep or large,
// is damaged: set aside whole, logged with its path, and never parsed into a shape or written back.
TEST_F(StoreTest, ADamagedSettingsFileIsSetAsideAndGivesAnEmptyStore) {
    Settings::SetInt("kept", 1);
    Settings::Save();
    auto whole = *AtomicFile::Read(Settings::File());
    // Besides broken text and wrong shapes, the list holds well-formed JSON with values the store
    // has no kind for: 4294967296 is 2 to the power 32, -2147483649 lies one below the smallest
    // 32-bit integer, and 1e300 is beyond a float.
    const std::string damagedFiles[] = {
        whole.substr(0, whole.size() / 2),
        "[1,2]",
        "\xff\xfe",
        "",
        "\"a text\"",
        std::string(200'000, '[') + std::string(200'000, ']'),
        "{\"a\":" + std::string(50'000, '[') + std::string(50'000, ']') + "}",
        "{\"a\":{\"b\":1}}",
        "{\"a\":true}",
        "{\"a\":null}",
        "{\"a\":4294967296}",
        "{\"a\":-2147483649}",
        "{\"a\":1e300}",
        "{\"a\":\"" + std::string(1'100'000, 'x') + "\"}",
    };
    EngineLog::SetStderrEnabled(false);
    int n = 0;
    for (const std::string& damaged : damagedFiles) {
        WriteRaw(Settings::File(), damaged);
        EngineLog::ClearRecent();
        Settings::Reload();
        // Some of these texts are far too long to print in a failure message.
        std::string shown = damaged.substr(0, 20);
        EXPECT_FALSE(Settings::HasKey("kept")) << shown;
        EXPECT_FALSE(Settings::HasKey("a")) << shown;
        auto lines = EngineLog::RecentLines();
        ASSERT_EQ(lines.size(), 1u) << shown;
        EXPECT_NE(lines[0].find(Settings::File().string() + " is damaged"), std::string::npos) << lines[0];
        auto aside = Settings::File();
        // Copies set aside earlier stay, so the number goes up with each case: the first file gets
        // 1, the second 2.
        aside += std::string(AtomicFile::DamagedSuffix) + std::to_string(++n);
        EXPECT_EQ(AtomicFile::Read(aside), damaged) << shown;
        EXPECT_FALSE(std::filesystem::exists(Settings::File())) << shown;

        Settings::SetInt("after", 2);  // the store works and writes a small file
        Settings::Save();
        // A file this small shows that nothing of the damaged content was carried over.
        EXPECT_LT(std::filesystem::file_size(Settings::File()), 100u) << shown;
    }
    EngineLog::SetStderrEnabled(true);
}

TEST_F(StoreTest, SettingsKeepEveryKindOfValueAtTheEdgesOfItsRange) {
    WriteRaw(Settings::File(), R"({"low":-2147483648,"high":2147483647,"tiny":1e-30,"text":"x\u00e9"})");
    Settings::Reload();
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would not give an int expression.
    EXPECT_EQ(Settings::GetInt("low"), -2147483647 - 1);
    EXPECT_EQ(Settings::GetInt("high"), 2147483647);
    EXPECT_FLOAT_EQ(Settings::GetFloat("tiny"), 1e-30f);
    // The raw string hands the escape to the parser as it stands; it has to come back as the two
    // UTF-8 bytes of that character.
    EXPECT_EQ(Settings::GetString("text"), "x\xc3\xa9");
}

TEST_F(StoreTest, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
    auto file = dir.Path() / "sub" / "save.bin";
    // The longer text goes first: if the second write reused the file in place without cutting it,
    // the old tail would still be there. The folder "sub" does not exist yet and is made by the
    // write.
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
        // The parent of the target is a regular file, so no folder can be made there. The error
        // has to name the file that was to be written.
        AtomicFile::Write(blocker / "save.bin", "x");
        FAIL() << "writing under a regular file must fail";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("save.bin"), std::string::npos);
    }
    EXPECT_EQ(AtomicFile::Read(blocker), "i am a file, not a folder");
}

// A set is all written before any file of it is replaced; one that fails to be written, or is
// dropped before its commit, changes nothing and leaves no temporary.
TEST_F(StoreTest, AFileSetReplacesItsFilesOnlyAtItsCommit) {
    auto folder = dir.Path() / "set";
    AtomicFile::Write(folder / "a", "old a");
    AtomicFile::Write(folder / "b", "old b");
    auto names = [&] {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            found.insert(entry.path().filename().string());
        return found;
    };
    {
        AtomicFileSet set;
        // Add writes the new bytes to a temporary file in the same folder; the target keeps its
        // old content until Commit.
        set.Add(folder / "a", "new a");
        set.Add(folder / "b", "new b");
        EXPECT_EQ(AtomicFile::Read(folder / "a"), "old a");
        EXPECT_EQ(names().size(), 4u);  // two temporaries beside the two files
    }
    // The block ended without a Commit, so the set removed its temporaries when it was destroyed.
    EXPECT_EQ(names(), (std::set<std::string>{"a", "b"}));
    EXPECT_EQ(AtomicFile::Read(folder / "b"), "old b");

    WriteRaw(dir.Path() / "blocker", "a file");
    AtomicFileSet failing;
    failing.Add(folder / "a", "new a");
    // The first Add had succeeded, yet the failure of this one must leave "a" with its old
    // content.
    EXPECT_THROW(failing.Add(dir.Path() / "blocker" / "c", "c"), std::runtime_error);
    EXPECT_EQ(AtomicFile::Read(folder / "a"), "old a");

    AtomicFileSet set;
    set.Add(folder / "a", "new a");
    set.Add(folder / "b", "new b");
    set.Commit();
    EXPECT_EQ(AtomicFile::Read(folder / "a"), "new a");
    EXPECT_EQ(AtomicFile::Read(folder / "b"), "new b");
}

// A file that already holds the set's bytes is left as it is (the same inode); one that holds
// other bytes, more or fewer, none, or is replaced by another commit before this set's, is written.
TEST_F(StoreTest, AFileSetLeavesAFileThatHoldsItsBytesUntouched) {
    const auto file = dir.Path() / "held" / "a";
    // A write that replaces a file gives it a new inode, so comparing inodes shows whether it was
    // written even when the bytes are equal. Zero stands for a missing file.
    auto inode = [&]() -> ino_t {
        struct stat info {};
        return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
    };
    struct Case {
        const char* name;
        std::optional<std::string> before;
        bool replacedBeforeCommit;
        bool written;
    };
    for (const Case& c : {Case{"holds the bytes", "bytes", false, false}, Case{"other bytes", "BYTES", false, true},
                          Case{"more bytes", "bytes and more", false, true}, Case{"fewer bytes", "byte", false, true},
                          Case{"no file", std::nullopt, false, true}, Case{"replaced", "bytes", true, true}}) {
        std::filesystem::remove(file);
        if (c.before)
            AtomicFile::Write(file, *c.before);
        const ino_t was = inode();
        AtomicFileSet set;
        set.AddUnlessHeld(file, "bytes");
        // The file held the right bytes when it was added and no longer does. Commit has to notice
        // this and write, not rely on what Add saw.
        if (c.replacedBeforeCommit)
            AtomicFile::Write(file, "other");
        const ino_t beforeCommit = inode();
        set.Commit();
        EXPECT_EQ(AtomicFile::Read(file), "bytes") << c.name;
        // In the replaced case the outside write has already changed the inode, so the comparison
        // starts from the one taken just before Commit; otherwise it starts from before the Add.
        EXPECT_EQ(inode() != (c.replacedBeforeCommit ? beforeCommit : was), c.written) << c.name;
    }
}

// A lock file that is not a plain file is refused and never followed.
TEST_F(StoreTest, ALockFileThatIsAFolderOrALinkIsRefused) {
    std::filesystem::create_directories(dir.Path() / "folder" / "pellagon.lock");
    std::filesystem::create_directories(dir.Path() / "link");
    // The link points to a name that does not exist. Opening it for creation would make that file,
    // so its absence at the end shows that the link was not followed.
    std::filesystem::create_symlink(dir.Path() / "elsewhere", dir.Path() / "link" / "pellagon.lock");
    // Each word is both the name of the test folder and the kind the error message has to give.
    for (const char* kind : {"folder", "link"}) {
        try {
            DataDirLock lock(dir.Path() / kind);
            ADD_FAILURE() << kind;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("pellagon.lock is a ") + kind + "; remove it"),
                      std::string::npos)
                << e.what();
        }
    }
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "elsewhere"));
}

// The temporaries and old links a killed game left are removed when the folder is next claimed;
// those of a game still running stay.
TEST_F(StoreTest, ClaimingAFolderSweepsWhatStoppedProcessesLeft) {
    // A child that exits at once supplies a process id that was real and is no longer running.
    pid_t dead = fork();
    ASSERT_GE(dead, 0);
    // _exit ends the child without running the exit handlers or flushing the buffers it inherited
    // from the test.
    if (dead == 0)
        _exit(0);
    // Until it is waited for, an ended child remains in the process table, and its id could still
    // pass for a live process.
    waitpid(dead, nullptr, 0);
    auto folder = dir.Path() / "swept";
    // The number after "tmp-" is the id of the process that wrote the file. The ".old" name
    // carries no id and is removed regardless.
    const std::string deadTemps[] = {"save/record/role_1.dat.tmp-" + std::to_string(dead) + "-0",
                                     "save/record/game.dat.tmp-" + std::to_string(dead) + "-12",
                                     "save/record/game.dat.old", "settings.json.tmp-" + std::to_string(dead) + "-3"};
    // These look similar but must stay: the save itself, a temporary of this running process, a
    // name whose "x" is no process id, and a damaged copy that was set aside.
    const std::string kept[] = {"save/record/game.dat", "save/record/game.dat.tmp-" + std::to_string(getpid()) + "-4",
                                "save/record/notes.tmp-x-1", "save/record/role_1.dat.damaged-1"};
    for (const auto& name : deadTemps)
        WriteRaw(folder / name, "left");
    for (const auto& name : kept)
        WriteRaw(folder / name, "kept");
    EngineLog::ClearRecent();
    { DataDirLock lock(folder); }
    for (const auto& name : deadTemps)
        EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    for (const auto& name : kept)
        EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
    const auto& lines = EngineLog::RecentLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        // Four is the number of names in deadTemps.
        return line.find("removed 4 temporary files left by stopped processes") != std::string::npos;
    }));
}

TEST_F(StoreTest, ADataFolderIsClaimedByOneGameAtATime) {
    auto folder = dir.Path() / "claimed";
    {
        DataDirLock first(folder);
        try {
            // The claim is refused even within one process, so the id in the message is this
            // test's own.
            DataDirLock second(folder);
            FAIL() << "a second claim on one folder must be refused";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(folder.string() + " is in use by another game (process " +
                                                 std::to_string(getpid()) + ")"),
                      std::string::npos)
                << e.what();
        }
    }
    EXPECT_NO_THROW(DataDirLock again(folder));  // released with its holder

    WriteRaw(dir.Path() / "blocker", "a file");
    try {
        // The folder cannot be created below a regular file, which has to be reported as such and
        // not as a folder in use.
        DataDirLock underAFile(dir.Path() / "blocker" / "data");
        FAIL() << "a folder under a regular file cannot be claimed";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find((dir.Path() / "blocker" / "data").string() + " cannot be written"),
                  std::string::npos)
            << e.what();
    }
}

TEST_F(StoreTest, ResourcesResolveInsideTheirFolderOnly) {
    AppPaths::SetResourcesDir(dir.Path() / "res");
    WriteRaw(dir.Path() / "res" / "config" / "ConfTeam.csv", "Id\n1\n");
    WriteRaw(dir.Path() / "secret.txt", "outside");
    EXPECT_EQ(Resources::LoadText("config/ConfTeam"), "Id\n1\n");
    // The extension may be given or left out, and List returns names without it, in the form
    // LoadText accepts.
    EXPECT_EQ(Resources::LoadText("config/ConfTeam.csv"), "Id\n1\n");
    EXPECT_EQ(Resources::LoadText("config/Missing"), std::nullopt);
    // Neither a path that climbs out of the folder nor an absolute one may be read; both give the
    // same empty result as a missing resource.
    EXPECT_EQ(Resources::LoadText("../secret"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("/etc/hostname"), std::nullopt);
    EXPECT_EQ(Resources::List("config"), (std::vector<std::string>{"config/ConfTeam"}));
    // A folder that does not exist gives no list at all, which callers can tell from an empty one.
    EXPECT_EQ(Resources::List("nowhere"), std::nullopt);
}

}  // namespace
}  // namespace Pellagon::Platform

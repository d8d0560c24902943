// Each of the three save files damaged in each way a disk, a crash or a hand edit leaves it: the
// other files stay byte for byte, nothing throws, and the role loads whole or not at all, on two
// starts in a row.
#include <gtest/gtest.h>

#include <msgpack.hpp>
#include <msgpack/sbuffer.hpp>

#include <fstream>
#include <functional>
#include <map>
#include <random>

#include "StateTestSupport.h"
#include "platform/AtomicFile.h"
#include "state/RoleDataExtensions.h"
#include "state/SaveCodec.h"
#include "state/SaveFiles.h"
#include "state/SaveTrailer.h"

namespace Pellagon {
namespace {

namespace fs = std::filesystem;
using Data::SaveFiles;

// The file's value as an array of its first `keys` elements, without a trailer (as an older
// build wrote it).
std::string FirstKeys(const std::string& file, std::size_t keys) {
    // The handle owns the memory behind the parsed elements, so it must stay alive while the array
    // is read.
    msgpack::object_handle handle = Save::ParseFirstValue(Save::SaveTrailer::Value(file));
    const msgpack::object_array& array = handle.get().via.array;
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    // The header announces the reduced count, so the result is a well-formed shorter array and not
    // a cut-off one. The count may not exceed the number of elements in the file.
    packer.pack_array(static_cast<std::uint32_t>(keys));
    for (std::size_t i = 0; i < keys; ++i)
        packer.pack(array.ptr[i]);
    return std::string(buffer.data(), buffer.size());
}

// One way to spoil a file: apply takes the good bytes and returns the bad ones, and the name
// appears in the trace of a failure. The number of required keys matters only to the two entries
// that shorten the array.
struct Damage {
    const char* name;
    std::function<std::string(const std::string& file, std::size_t requiredKeys)> apply;
    bool loads;  // an older layout the record fills: the file still loads
};

// The two shortened arrays mark the border: with exactly the required keys, 13 for a career, the
// file loads, and with 12 it is refused.
const Damage Damages[] = {
    {"truncated", [](const std::string& f, std::size_t) { return f.substr(0, f.size() / 2); }, false},
    {"empty", [](const std::string&, std::size_t) { return std::string(); }, false},
    {"random bytes",
     [](const std::string& f, std::size_t) {
         // A fixed seed gives the same bytes in every run.
         std::mt19937 rng(47);
         std::string bytes(f.size(), '\0');
         for (char& byte : bytes)
             byte = static_cast<char>(rng());
         return bytes;
     },
     false},
    {"wrong shape", [](const std::string&, std::size_t) { return std::string("\x93\x01\x02\x03"); }, false},
    {"short array", [](const std::string& f, std::size_t keys) { return FirstKeys(f, keys); }, true},
    {"missing required key", [](const std::string& f, std::size_t keys) { return FirstKeys(f, keys - 1); }, false},
    {"flipped byte",
     [](const std::string& f, std::size_t) {
         std::string bytes = f;
         // One bit changes a third of the way in while the length stays the same. The value may
         // still parse, so it takes the checksum to notice.
         bytes[bytes.size() / 3] ^= 0x04;
         return bytes;
     },
     false},
};

class DamagedFilesTest : public Testing::SaveFolderTest {
protected:
    fs::path FileOf(const std::string& name) const { return RecordUtil::MakeFileDirPath(StateTexts::RecordDir, name); }
    // A file that cannot be read comes back as an empty string, so a missing and an empty file
    // look alike here.
    static std::string ReadAll(const fs::path& path) { return Platform::AtomicFile::Read(path).value_or(""); }

    // Roles 5 and 7, each with a summary and a career on its first day; 7 was played last.
    void SaveTwoRoles() {
        // Loading comes first, because the roles are added to the game data it sets up.
        Manager().LoadAllData();
        for (int id : {5, 7}) {
            auto [summary, career] = NewRole(id);
            // The age is set here so that it can be recognised later in a summary rebuilt from the
            // career.
            summary->SetAge(18);
            Manager().AddRoleData(summary, career);
            Manager().GameData->AddRoleId(id);
            Manager().GameData->SetLastPlayedRole(id);
            // This writes the files, and it runs once for each role while that role is the current
            // one.
            RecordUtil::MarkAllDirty();
        }
        // Dropping the manager makes the next use begin from the files and not from what is still
        // in memory.
        Data::DataManager::Destroy();
    }

    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const std::string& name : {SaveFiles::Account(), SaveFiles::Summary(5), SaveFiles::Career(5),
                                        SaveFiles::Summary(7), SaveFiles::Career(7)})
            files[name] = ReadAll(FileOf(name));
        return files;
    }

    // A start: everything loaded again from disk, then role 7 asked for.
    bool StartAndLoadSeven() {
        // The old manager goes first, or the load would not start afresh. The log is emptied
        // before loading, so that Logged finds only lines of this start.
        Data::DataManager::Destroy();
        Platform::EngineLog::ClearRecent();
        Manager().LoadAllData();
        return Manager().LoadRoleData(7);
    }

    // The level and the text must stand in the same line; matches spread over two lines do not
    // count.
    static bool Logged(std::string_view level, std::string_view text) {
        for (const auto& line : Platform::EngineLog::RecentLines())
            if (line.starts_with(level) && line.find(text) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(DamagedFilesTest, EachDamagedFileIsReportedAndTheRoleLoadsWholeOrNotAtAll) {
    struct File {
        std::string name;
        std::size_t requiredKeys;
    };
    // Three files with seven kinds of damage make 21 combinations, each started twice.
    const File files[] = {{SaveFiles::Career(7), 13}, {SaveFiles::Summary(7), 20}, {SaveFiles::Account(), 10}};
    Platform::EngineLog::SetStderrEnabled(false);
    for (const File& file : files)
        for (const Damage& damage : Damages) {
            SCOPED_TRACE(file.name + ", " + damage.name);
            // The folder is emptied for each combination, since a copy kept aside earlier would
            // take the number 1 that is expected below.
            fs::remove_all(SaveDir());
            SaveTwoRoles();
            // The snapshot is taken while all files are good. It supplies the bytes to damage and
            // later the bytes to compare with.
            std::map<std::string, std::string> before = Files();
            std::string damaged = damage.apply(before[file.name], file.requiredKeys);
            // The stream is a temporary that closes at the end of this statement, so the bytes are
            // on disk before the first start.
            std::ofstream(FileOf(file.name), std::ios::binary | std::ios::trunc) << damaged;

            // The first start meets the damaged file, the second meets whatever the first one left
            // behind.
            for (int start = 1; start <= 2; ++start) {
                SCOPED_TRACE("start " + std::to_string(start));
                bool loaded = false;
                ASSERT_NO_THROW(loaded = StartAndLoadSeven());
                std::map<std::string, std::string> after = Files();
                for (const auto& [name, bytes] : before) {
                    // The damaged file and the account are exempt, so a start may rewrite the
                    // account but no other role's file.
                    if (name != file.name && name != SaveFiles::Account()) {
                        EXPECT_EQ(after[name], bytes) << name << " changed";
                    }
                }
                // This holds for a damaged account too, so the list of roles must then be
                // recovered from something other than that file.
                EXPECT_EQ(Manager().GameData->GetRoleIds(), (std::vector<int>{5, 7}));
                std::shared_ptr<Data::RoleMiniData> five;
                ASSERT_TRUE(Manager().TryGetRoleMiniData(5, five));
                EXPECT_EQ(five->name, "Role 5");

                // Only a damaged career keeps the role from loading; a lost summary or account can
                // be made good.
                bool careerDamaged = file.name == SaveFiles::Career(7) && !damage.loads;
                EXPECT_EQ(loaded, !careerDamaged);
                if (careerDamaged) {
                    // After a refused load no half of the role may remain: neither record is set
                    // and the honours were not initialised.
                    EXPECT_EQ(Manager().RoleData, nullptr);
                    EXPECT_EQ(Manager().RoleMiniData, nullptr);
                    EXPECT_EQ(honors_->initialized, 0);
                } else {
                    ASSERT_NE(Manager().RoleData, nullptr);
                    EXPECT_EQ(Manager().RoleData->Money, 7000);
                    EXPECT_EQ(Manager().RoleMiniData->roleId, 7);
                }
                if (!damage.loads && start == 1) {
                    // Appending with += adds no separator, so the copy lies beside the original
                    // under its name plus the suffix and 1.
                    fs::path aside = FileOf(file.name);
                    aside += std::string(Platform::AtomicFile::DamagedSuffix) + "1";
                    EXPECT_EQ(ReadAll(aside), damaged) << "the damaged file is kept aside";
                    EXPECT_TRUE(Logged("error", file.name)) << "the report names the file";
                }
                // The summary is rebuilt from the career on both starts, and the age of 18 must
                // come through.
                if (file.name == SaveFiles::Summary(7) && !damage.loads) {
                    EXPECT_TRUE(Logged("warning", "made again from role_7.dat"));
                    EXPECT_EQ(Manager().RoleMiniData->age, 18);
                }
                if (file.name == SaveFiles::Summary(7) && damage.loads) {
                    EXPECT_EQ(Manager().RoleMiniData->name, "Role 7");
                }
            }
            // Loading a role changes this flag, and the next combination may have to find it at 0.
            honors_->initialized = 0;
        }
    Platform::EngineLog::SetStderrEnabled(true);
    EXPECT_FALSE(fs::exists(FileOf(SaveFiles::Summary(0)))) << "no record is ever written under id 0";
}

// A file written before the checksum loads as it is and gets its trailer at its next write.
TEST_F(DamagedFilesTest, AFileWithoutATrailerLoadsAndGetsOneWhenWrittenAgain) {
    SaveTwoRoles();
    std::string withTrailer = ReadAll(FileOf(SaveFiles::Career(7)));
    std::string value(Save::SaveTrailer::Value(withTrailer));
    // This makes sure that there was a trailer to cut off; without one the test would prove
    // nothing.
    ASSERT_EQ(value.size() + Save::SaveTrailer::Size, withTrailer.size());
    std::ofstream(FileOf(SaveFiles::Career(7)), std::ios::binary | std::ios::trunc) << value;

    ASSERT_TRUE(StartAndLoadSeven());
    EXPECT_EQ(Manager().RoleData->Money, 7000);
    RecordUtil::MarkAllDirty();
    std::string written = ReadAll(FileOf(SaveFiles::Career(7)));
    ASSERT_GT(written.size(), Save::SaveTrailer::Size);
    // The trailer sits at the very end and begins with its four-byte marker.
    EXPECT_EQ(written.substr(written.size() - Save::SaveTrailer::Size, 4), Save::SaveTrailer::Marker);
    EXPECT_EQ(Save::SaveTrailer::Value(written).size() + Save::SaveTrailer::Size, written.size());
}

// A role listed with neither file is listed under its own id, does not load and can be deleted.
TEST_F(DamagedFilesTest, ARoleWithNeitherFileStaysListedUnderItsIdAndCanBeDeleted) {
    SaveTwoRoles();
    // Both files go but the account still lists 7, so the listing has to answer from the id alone.
    fs::remove(FileOf(SaveFiles::Career(7)));
    fs::remove(FileOf(SaveFiles::Summary(7)));
    Platform::EngineLog::SetStderrEnabled(false);
    EXPECT_FALSE(StartAndLoadSeven());
    Platform::EngineLog::SetStderrEnabled(true);
    EXPECT_TRUE(Logged("error", "Role 7 cannot be loaded"));
    std::shared_ptr<Data::RoleMiniData> seven;
    ASSERT_TRUE(Manager().TryGetRoleMiniData(7, seven));
    EXPECT_EQ(seven->roleId, 7);
    EXPECT_TRUE(Manager().DeleteRoleData(7));
    EXPECT_EQ(Manager().RoleCount(), 1);
}

// A record folder that is a regular file stops the start with its name, before a save is lost.
TEST_F(DamagedFilesTest, ARecordFolderThatIsAFileStopsTheStartNamingIt) {
    // Only the parent is created, which leaves the folder's own path free for a regular file.
    fs::create_directories(SaveDir().parent_path());
    std::ofstream(SaveDir()) << "a file where the folder belongs";
    try {
        Manager().LoadAllData();
        ADD_FAILURE() << "the start went on";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(SaveDir().string() + " cannot be used"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace Pellagon

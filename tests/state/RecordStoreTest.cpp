/*
 * Checks how the account, role summary and career records reach their files and come back, on real
 * files in the save folder. Marking a record dirty encodes it, adds a trailer and replaces its
 * file; inside an action the marks wait for the action's end and are committed together. The tests
 * load through the manager, then cut, overwrite, race or kill at chosen points and compare whole
 * files byte for byte. Most begin by saving two roles, which leaves role 7 as the current one, and
 * drop the manager before loading again so that nothing is answered from memory.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <random>
#include <thread>

#include "StateTestSupport.h"
#include "platform/ActionScope.h"
#include "platform/AtomicFile.h"
#include "platform/Settings.h"
#include "state/GameDataExtensions.h"
#include "state/LocalSaveUtil.h"
#include "state/RoleDataExtensions.h"
#include "state/RoleMiniDataExtensions.h"
#include "state/SaveCodec.h"
#include "state/SaveFiles.h"
#include "state/SaveTrailer.h"

namespace Pellagon {
namespace {

namespace fs = std::filesystem;
using Data::SaveFiles;

class RecordStoreTest : public Testing::SaveFolderTest {
protected:
    fs::path FileOf(const std::string& name) const { return RecordUtil::MakeFileDirPath(StateTexts::RecordDir, name); }

    // A file that cannot be read gives the same empty string as an empty one, so tests that care
    // whether a file exists ask the file system instead.
    static std::string ReadAll(const fs::path& path) { return Platform::AtomicFile::Read(path).value_or(""); }
    // Writes in place, without trailer or rename, to plant bytes that a save would not produce.
    // The temporary stream closes at the end of the statement, so the bytes can be read back once
    // this returns.
    static void WriteRaw(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    // An account with two roles, 5 and 7, each with a summary and a career file.
    void SaveTwoRoles() {
        // Must come first: it creates the account record that the loop below adds the role ids to.
        Manager().LoadAllData();
        for (int id : {5, 7}) {
            auto [summary, career] = NewRole(id);
            // The home runs equal the role's id, so a summary read back shows whose it is.
            summary->_seasonStatData[2025].AddData(ConfRoleStatEnum::B_HR, id);
            auto offer = std::make_shared<Data::ContractData>();
            // The 365 days from 1 March 2025 end on 1 March 2026, the end date the round trip test
            // expects. The pair is goal 11 with progress 2.
            offer->NewContract(3, 301, Data::ContractTypeEnum::InvitingContract, Data::ContractState::Pending,
                               Date(2025, 3, 1), 365, {{11, 2}}, 900, 7);
            career->AddPendingContract(offer);
            Manager().AddRoleData(summary, career);
            Manager().GameData->AddRoleId(id);
            // This saves the account and the current role, so it has to run in each pass; once
            // after the loop would leave role 5 without files. Role 7 stays current afterwards.
            RecordUtil::MarkAllDirty();
        }
    }

    // Role 7's three files by name, as they lie on disk.
    std::map<std::string, std::string> RoleSevenFiles() const {
        std::map<std::string, std::string> files;
        for (const std::string& name : {SaveFiles::Career(7), SaveFiles::Summary(7), SaveFiles::Account()})
            files[name] = ReadAll(FileOf(name));
        return files;
    }

    void ReloadFromDisk() {
        // Without this the next load could answer from records still in memory. Pointers taken
        // from the old manager do not follow the new one. Careers are not loaded here; a test asks
        // for one with LoadRoleData.
        Data::DataManager::Destroy();
        Manager().LoadAllData();
    }
};

TEST_F(RecordStoreTest, AccountSummaryAndCareerRoundTripThroughTheirFiles) {
    SaveTwoRoles();
    Manager().GameData->AddDiamond(200);
    // Changing the record does not save it; the mark does, and outside an action it writes at
    // once.
    Data::GameDataExtensions::MarkDirty(*Manager().GameData);

    ReloadFromDisk();
    EXPECT_EQ(Manager().GameData->GetRoleIds(), (std::vector<int>{5, 7}));
    EXPECT_EQ(Manager().GameData->Diamond(), 200);
    ASSERT_EQ(Manager().RoleCount(), 2);
    EXPECT_EQ(Manager().FirstRoleMiniData()->roleId, 5);

    Manager().LoadRoleData(7);
    EXPECT_EQ(honors_->initialized, 1);
    auto career = Manager().RoleData;
    ASSERT_TRUE(career);
    EXPECT_EQ(career->Money, 7000);
    EXPECT_EQ(career->today, Date(2025, 3, 1));
    ASSERT_EQ(career->_pendingContracts.size(), 1u);
    EXPECT_EQ(career->_pendingContracts[0]->EndDate, Date(2026, 3, 1));
    EXPECT_EQ(career->_pendingContracts[0]->GetGoalProgressById(11), 2);
    EXPECT_EQ(Manager().RoleMiniData->name, "Role 7");
    EXPECT_EQ(Manager().RoleMiniData->GetStatData(2025).HR(), 7);
    // An id the account does not list throws. A listed role whose career file is missing makes the
    // same call return false instead.
    EXPECT_THROW(Manager().LoadRoleData(99), std::out_of_range);
}

TEST_F(RecordStoreTest, MissingFilesGiveANewSavedAccountABlankSummaryUnderTheRolesIdAndNoCareer) {
    Manager().LoadAllData();
    // The new account is on disk without any mark from the test.
    EXPECT_TRUE(fs::exists(FileOf(SaveFiles::Account())));
    EXPECT_NE(Manager().GameData->day7RewardOpenTime, 0);
    ASSERT_TRUE(Manager().DayEventResult);

    // Only the id is listed; no file of role 3 is ever written, which is the state the next load
    // has to cope with.
    Manager().GameData->AddRoleId(3);
    Data::GameDataExtensions::MarkDirty(*Manager().GameData);
    ReloadFromDisk();
    std::shared_ptr<Data::RoleMiniData> summary;
    ASSERT_TRUE(Manager().TryGetRoleMiniData(3, summary));
    // The summary is blank except for the id, which comes from the account's list because there is
    // no file to give it.
    EXPECT_EQ(summary->roleId, 3);
    EXPECT_EQ(summary->position, -1);
    EXPECT_EQ(summary->matchId, ConfMatchEnum::CLB);
    EXPECT_FALSE(Manager().LoadRoleData(3));
    EXPECT_EQ(Manager().RoleData, nullptr);
    EXPECT_EQ(Manager().RoleMiniData, nullptr);
}

TEST_F(RecordStoreTest, SwitchesKeepChangesInMemoryOnly) {
    // With this switch on, the account is still created in memory, but the save that normally
    // follows its creation writes nothing.
    GameConst::DATA_SAVE_IGNORE = true;
    Manager().LoadAllData();
    EXPECT_TRUE(Manager().GameData);
    EXPECT_FALSE(fs::exists(FileOf(SaveFiles::Account())));

    // Switched off again before the other switch is tried, so each is tested alone.
    GameConst::DATA_SAVE_IGNORE = false;
    RecordUtil::LocalSaveEnable = false;
    Data::GameDataExtensions::MarkDirty(*Manager().GameData);
    // A static switch, so it is turned back on for later tests. The file is still missing
    // afterwards: the mark was dropped, not put off.
    RecordUtil::LocalSaveEnable = true;
    EXPECT_FALSE(fs::exists(FileOf(SaveFiles::Account())));
}

TEST_F(RecordStoreTest, AShorterRecordSavedOverALongerFileLoadsAsTheNewOne) {
    Data::RoleMiniData summary;
    summary.SetRoleId(4);
    // The long name makes the first file some 300 bytes larger; a save that wrote over it without
    // shortening it would leave a tail behind the second record.
    summary.SetName(std::string(300, 'x'));
    Data::RoleMiniDataExtensions::MarkDirty(summary);
    summary.SetName("short");
    Data::RoleMiniDataExtensions::MarkDirty(summary);

    // The file must hold exactly the encoded record and its trailer, with no byte after them.
    EXPECT_EQ(Save::SaveTrailer::Append(Save::Encode(summary)), ReadAll(FileOf(SaveFiles::Summary(4))));
    auto loaded = RecordUtil::LoadData<Data::RoleMiniData>(StateTexts::RecordDir, SaveFiles::Summary(4));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->name, "short");
}

TEST_F(RecordStoreTest, ReadingTakesTheFirstValueAndReportsTheFileSize) {
    Data::RoleMiniData summary;
    summary.SetRoleId(8);
    // No trailer here, and text behind the value: the reader has to stop after the first value and
    // accept the file.
    std::string bytes = Save::Encode(summary) + "left over by an older build";
    // Nothing has been saved yet in this test, so the folder may not exist.
    fs::create_directories(SaveDir());
    WriteRaw(FileOf(SaveFiles::Summary(8)), bytes);

    std::string reportedFile;
    std::uintmax_t reportedSize = 0;
    auto handle = RecordUtil::OnDataLoaded.Add([&](const std::string& file, std::uintmax_t size) {
        reportedFile = file;
        reportedSize = size;
    });
    auto loaded = RecordUtil::LoadData<Data::RoleMiniData>(StateTexts::RecordDir, SaveFiles::Summary(8));
    // The handler refers to local variables, so it must be gone before they are.
    RecordUtil::OnDataLoaded.Remove(handle);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->roleId, 8);
    EXPECT_EQ(reportedFile, SaveFiles::Summary(8) + std::string(StateTexts::FileExtension));
    // The size is that of the whole file, including the text that the decoder passed over.
    EXPECT_EQ(reportedSize, bytes.size());
}

TEST_F(RecordStoreTest, DeletingARoleDeletesItsTwoFilesOnly) {
    SaveTwoRoles();
    // An unknown id deletes nothing and returns false, as does role 5 below once it is gone.
    EXPECT_FALSE(Manager().DeleteRoleData(42));
    EXPECT_TRUE(Manager().DeleteRoleData(5));
    EXPECT_FALSE(fs::exists(FileOf(SaveFiles::Summary(5))));
    EXPECT_FALSE(fs::exists(FileOf(SaveFiles::Career(5))));
    EXPECT_TRUE(fs::exists(FileOf(SaveFiles::Summary(7))));
    EXPECT_TRUE(fs::exists(FileOf(SaveFiles::Career(7))));
    EXPECT_EQ(Manager().RoleCount(), 1);
    EXPECT_FALSE(Manager().DeleteRoleData(5));
}

TEST_F(RecordStoreTest, ADamagedSummaryIsSetAsideAndMadeAgainFromTheCareerFile) {
    SaveTwoRoles();
    std::string summaryBytes = ReadAll(FileOf(SaveFiles::Summary(5)));
    // Bytes that do not decode as a summary.
    WriteRaw(FileOf(SaveFiles::Summary(5)), std::string("\x93\x01\xa9hand-edit"));

    ReloadFromDisk();
    std::shared_ptr<Data::RoleMiniData> five, seven;
    ASSERT_TRUE(Manager().TryGetRoleMiniData(5, five));
    ASSERT_TRUE(Manager().TryGetRoleMiniData(7, seven));
    EXPECT_EQ(five->roleId, 5);
    // The id is recovered but the name is not, so an absent name marks a summary made anew.
    EXPECT_FALSE(five->name.has_value());
    EXPECT_EQ(seven->name, "Role 7");
    fs::path aside = FileOf(SaveFiles::Summary(5));
    // += adds to the file name itself, where / would start a new path component. The first file
    // set aside gets the number 1.
    aside += std::string(Platform::AtomicFile::DamagedSuffix) + "1";
    EXPECT_EQ(ReadAll(aside), std::string("\x93\x01\xa9hand-edit"));
    EXPECT_GE(ErrorLines(), 1);
}

// Before, a lost account listed no role, so every intact role file became unreachable for good.
TEST_F(RecordStoreTest, ADamagedAccountIsRebuiltListingEveryRoleWhoseSummaryDecodes) {
    SaveTwoRoles();
    Manager().GameData->AddDiamond(200);
    Data::GameDataExtensions::MarkDirty(*Manager().GameData);
    // Saved directly and never listed in the account, so role 9 can be found only by looking at
    // the files.
    Data::RoleData lostSummary;  // role 9: its career file is intact, its summary is not
    lostSummary.SetRoleId(9);
    Data::RoleDataExtensions::MarkDirty(lostSummary);
    WriteRaw(FileOf(SaveFiles::Summary(9)), "\x93\x01");
    std::string accountBytes = ReadAll(FileOf(SaveFiles::Account()));
    // Half of the bytes is too short to decode, which forces the rebuild.
    WriteRaw(FileOf(SaveFiles::Account()), accountBytes.substr(0, accountBytes.size() / 2));

    // The errors are expected, so they are kept off the console. They are still recorded, as the
    // search through the recent lines below relies on.
    Platform::EngineLog::SetStderrEnabled(false);
    ReloadFromDisk();
    Platform::EngineLog::SetStderrEnabled(true);
    const GameData& account = *Manager().GameData;
    EXPECT_EQ(account.GetRoleIds(), (std::vector<int>{5, 7}));
    EXPECT_EQ(account.lastPlayedRole, 5);
    EXPECT_EQ(account.recordIndex, 9);  // no new role is handed an id whose files are on disk
    EXPECT_EQ(account.Diamond(), 0);    // the account's own values start anew
    std::shared_ptr<Data::RoleMiniData> five;
    ASSERT_TRUE(Manager().TryGetRoleMiniData(5, five));
    EXPECT_EQ(five->name, "Role 5");
    Manager().LoadRoleData(7);
    ASSERT_TRUE(Manager().RoleData);
    EXPECT_EQ(Manager().RoleData->Money, 7000);

    const auto& lines = Platform::EngineLog::RecentLines();
    // One single warning must name the summaries found and also say that the diamonds are lost.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("warning") && line.find("role_mini_5.dat, role_mini_7.dat") != std::string::npos &&
               line.find("diamonds") != std::string::npos;
    }));
    fs::path accountAside = FileOf(SaveFiles::Account());
    accountAside += std::string(Platform::AtomicFile::DamagedSuffix) + "1";
    EXPECT_EQ(ReadAll(accountAside), accountBytes.substr(0, accountBytes.size() / 2));

    ReloadFromDisk();  // the rebuilt account was saved at once
    EXPECT_EQ(Manager().GameData->GetRoleIds(), (std::vector<int>{5, 7}));
}

TEST_F(RecordStoreTest, ACareerFileCutAtAnyByteNeverTakesTheOthersDown) {
    SaveTwoRoles();
    fs::path career = FileOf(SaveFiles::Career(7));
    std::string whole = ReadAll(career);
    std::string summary = ReadAll(FileOf(SaveFiles::Summary(7)));
    // Cut right after its value the file is one of an older build, and loads.
    const std::size_t valueSize = whole.size() - Save::SaveTrailer::Size;
    Platform::EngineLog::SetStderrEnabled(false);
    // Each length from an empty file up to one byte short of the whole is tried.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        WriteRaw(career, whole.substr(0, cut));
        ReloadFromDisk();
        bool loaded = false;
        ASSERT_NO_THROW(loaded = Manager().LoadRoleData(7)) << "cut at " << cut;
        // Just one cut loads: the complete value with no trailer. One byte less breaks the value,
        // and one byte more leaves a partial trailer, which is refused.
        EXPECT_EQ(loaded, cut == valueSize) << "cut at " << cut;
        std::shared_ptr<Data::RoleMiniData> seven;
        // The summary has its own file, so losing the career must not hide the role.
        ASSERT_TRUE(Manager().TryGetRoleMiniData(7, seven));
        EXPECT_EQ(seven->name, "Role 7");
        // Each failed load leaves a file set aside; without this cleanup hundreds would pile up in
        // the folder.
        for (const auto& entry : fs::directory_iterator(SaveDir()))
            if (entry.path().string().find(Platform::AtomicFile::DamagedSuffix) != std::string::npos)
                fs::remove(entry.path());
    }
    Platform::EngineLog::SetStderrEnabled(true);
    EXPECT_EQ(ReadAll(FileOf(SaveFiles::Summary(7))), summary);
    EXPECT_TRUE(fs::exists(FileOf(SaveFiles::Career(5))));
}

TEST_F(RecordStoreTest, RandomDamageAcrossManySeedsNeverCrashesTheLoader) {
    SaveTwoRoles();
    const std::string names[] = {SaveFiles::Account(), SaveFiles::Summary(5), SaveFiles::Career(5)};
    std::map<std::string, std::string> originals;
    for (const auto& name : names)
        originals[name] = ReadAll(FileOf(name));
    // Kept with the originals but not among the victims, so role 7's summary is intact in each
    // round and can be checked.
    originals[SaveFiles::Summary(7)] = ReadAll(FileOf(SaveFiles::Summary(7)));
    Platform::EngineLog::SetStderrEnabled(false);
    for (unsigned seed = 0; seed < 300; ++seed) {
        // A generator per seed lets a failing round be repeated from the seed in its message.
        std::mt19937 rng(seed);
        // The seeds go round the three files, 100 rounds each.
        const std::string& victim = names[seed % 3];
        std::string damaged = originals[victim];
        // Overwrites one to six bytes, since the remainder runs from 0 to 5. Positions may repeat
        // and a new byte may equal the old one, so a round can also leave the file unchanged.
        for (int flips = 1 + static_cast<int>(rng() % 6); flips > 0; --flips)
            damaged[rng() % damaged.size()] = static_cast<char>(rng());
        for (const auto& [name, bytes] : originals)
            WriteRaw(FileOf(name), name == victim ? damaged : bytes);

        ASSERT_NO_THROW(ReloadFromDisk()) << "seed " << seed;
        // When the account itself was hit, its list of roles may have changed, so those rounds
        // check only that loading does not throw.
        if (victim != SaveFiles::Account()) {
            std::shared_ptr<Data::RoleMiniData> seven;
            ASSERT_TRUE(Manager().TryGetRoleMiniData(7, seven)) << "seed " << seed;
            EXPECT_EQ(seven->name, "Role 7");
            // The result is ignored: a damaged career may be refused, but not with an exception.
            ASSERT_NO_THROW(Manager().LoadRoleData(5)) << "seed " << seed;
        }
        // Clears files set aside as well, so the next round starts with just the four files it
        // writes.
        fs::remove_all(SaveDir());
        fs::create_directories(SaveDir());
    }
    Platform::EngineLog::SetStderrEnabled(true);
}

TEST_F(RecordStoreTest, SettingsFlagsAndCountersReadTheirDefaultsWhenMissing) {
    // Stored settings may survive an earlier run, so the keys are removed before the defaults are
    // checked.
    Platform::Settings::DeleteKey("state-test-flag");
    Platform::Settings::DeleteKey("state-test-count");
    EXPECT_TRUE(LocalSaveUtil::LoadBool("state-test-flag", true));
    LocalSaveUtil::SaveBool("state-test-flag", true);
    EXPECT_TRUE(LocalSaveUtil::LoadBool("state-test-flag"));
    LocalSaveUtil::SaveBool("state-test-flag", false);
    // A stored false must win over a default of true; only a missing key falls back to the
    // default.
    EXPECT_FALSE(LocalSaveUtil::LoadBool("state-test-flag", true));
    EXPECT_EQ(LocalSaveUtil::LoadInt("state-test-count", 4), 4);
    LocalSaveUtil::SaveInt("state-test-count", 9);
    EXPECT_EQ(LocalSaveUtil::LoadInt("state-test-count"), 9);
}

// The main thread and the round's worker thread save the same file at once while a screen reads
// it: every read and the final file are one of the two records, whole.
TEST_F(RecordStoreTest, TwoThreadsSavingAtOnceLeaveOneWholeRecord) {
    // The two differ in a counter and by 500 entries, so their files have different lengths and a
    // mixture of them matches neither.
    GameData small, large;
    small.rebirthCount = 1;
    large.rebirthCount = 2;
    for (int i = 0; i < 500; ++i)
        large.goodsDict.Set(i, i);
    const std::string smallBytes = Save::SaveTrailer::Append(Save::Encode(small)),
                      largeBytes = Save::SaveTrailer::Append(Save::Encode(large));
    // The file must exist before the reading loop starts, because a missing file reads as empty
    // and would count as damaged.
    Data::GameDataExtensions::MarkDirty(small);

    std::atomic<int> failures{0};
    std::atomic<int> running{2};
    auto saver = [&](const GameData& data) {
        for (int i = 0; i < 150; ++i) {
            // An exception leaving a thread's function would end the whole program, so failures
            // are counted here and checked after the join.
            try {
                Data::GameDataExtensions::MarkDirty(data);
            } catch (const std::exception&) {
                ++failures;
            }
        }
        // Comes last, so the reader goes on for as long as either thread may still be saving.
        --running;
    };
    // std::thread copies its arguments; the references avoid a copy of each record.
    std::thread mainThread(saver, std::cref(small)), worker(saver, std::cref(large));
    int damagedReads = 0;
    while (running > 0) {
        std::string onDisk = ReadAll(FileOf(SaveFiles::Account()));
        damagedReads += onDisk != smallBytes && onDisk != largeBytes;
    }
    // Both threads must have finished before the final file is read and before the locals they use
    // go away.
    mainThread.join();
    worker.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(damagedReads, 0);
    std::string last = ReadAll(FileOf(SaveFiles::Account()));
    EXPECT_TRUE(last == smallBytes || last == largeBytes) << last.size() << " bytes";
}

// A child process saves two records alternately as fast as it can and is killed at a random
// moment; the file on disk is always one of the two, whole.
TEST_F(RecordStoreTest, AKilledSaverLeavesTheOldOrTheNewRecordNeverADamagedOne) {
    GameData small, large;
    small.rebirthCount = 1;
    large.rebirthCount = 2;
    for (int i = 0; i < 2000; ++i)
        large.goodsDict.Set(i, i);
    const std::string smallBytes = Save::SaveTrailer::Append(Save::Encode(small)),
                      largeBytes = Save::SaveTrailer::Append(Save::Encode(large));
    Data::GameDataExtensions::MarkDirty(small);

    // The fixed seed repeats the same delays on each run, though the point the child has reached
    // still varies.
    std::mt19937 rng(7);
    for (int round = 0; round < 15; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no end; the kill stops it. Alternating matters because a save whose
            // bytes are already in the file writes nothing, so repeating one record would leave no
            // write to interrupt.
            for (bool flip = false;; flip = !flip)
                Data::GameDataExtensions::MarkDirty(flip ? large : small);
        }
        // Between 2 and just under 22 milliseconds.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + rng() % 20000));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so nothing can change the file between the reads
        // below, and no dead process is left behind.
        waitpid(child, &status, 0);
        std::string onDisk = ReadAll(FileOf(SaveFiles::Account()));
        EXPECT_TRUE(onDisk == smallBytes || onDisk == largeBytes) << "round " << round << ": " << onDisk.size()
                                                                 << " bytes";
        // Equal bytes are not enough: the loader must accept the file too.
        auto loaded = RecordUtil::LoadData<GameData>(StateTexts::RecordDir, SaveFiles::Account());
        ASSERT_TRUE(loaded);
        EXPECT_TRUE(loaded->rebirthCount == 1 || loaded->rebirthCount == 2);
    }
}

// Two games saving one account file (two processes, so no lock in memory keeps them apart): every
// read and the final file are one of the two records, whole. They once shared one temporary file.
TEST_F(RecordStoreTest, TwoProcessesSavingOneAccountLeaveOneWholeRecord) {
    GameData small, large;
    small.rebirthCount = 1;
    large.rebirthCount = 2;
    for (int i = 0; i < 2000; ++i)
        large.goodsDict.Set(i, i);
    const std::string smallBytes = Save::SaveTrailer::Append(Save::Encode(small)),
                      largeBytes = Save::SaveTrailer::Append(Save::Encode(large));
    Data::GameDataExtensions::MarkDirty(small);

    std::vector<pid_t> savers;
    for (const GameData* data : {&small, &large}) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                for (int i = 0; i < 300; ++i)
                    Data::GameDataExtensions::MarkDirty(*data);
            } catch (const std::exception&) {
                // _exit ends the child without the exit handlers and buffered output it inherited
                // from the test process. The status tells the parent whether a save failed.
                _exit(1);
            }
            _exit(0);
        }
        savers.push_back(child);
    }
    int damagedReads = 0, reads = 0;
    // The count is rebuilt in each pass from the children not yet collected. It starts above zero,
    // so at least one read takes place.
    for (std::size_t running = savers.size(); running > 0;) {
        std::string onDisk = ReadAll(FileOf(SaveFiles::Account()));
        damagedReads += onDisk != smallBytes && onDisk != largeBytes;
        ++reads;
        running = 0;
        for (pid_t& saver : savers) {
            int status = 0;
            // WNOHANG makes waitpid return 0 while the child still runs, so the reads go on
            // without blocking.
            if (saver != 0 && waitpid(saver, &status, WNOHANG) == saver) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a saver failed";
                // Marks the child as collected; waiting for it a second time would fail.
                saver = 0;
            }
            running += saver != 0;
        }
    }
    EXPECT_EQ(damagedReads, 0) << "of " << reads << " reads";
    std::string last = ReadAll(FileOf(SaveFiles::Account()));
    EXPECT_TRUE(last == smallBytes || last == largeBytes) << last.size() << " bytes";
}

// A save of the three files is killed in the seam between their writes and their renames: the set
// on disk is the old one in all three files, and the next save writes the new one in all three.
TEST_F(RecordStoreTest, ASaveKilledBetweenItsWritesAndRenamesLeavesTheWholeOldSet) {
    SaveTwoRoles();
    const std::map<std::string, std::string> before = RoleSevenFiles();
    // Adds 80 diamonds net and 500 money. The child runs it on its own copy of memory and the
    // parent runs it later, so the parent ends with 80 and not 160.
    auto buyForTwentyDiamonds = [] {
        Manager().GameData->AddDiamond(100);
        Manager().GameData->SubDiamond(20);
        Manager().RoleData->Money += 500;
        Manager().RoleMiniData->SetName("Role 7, richer");
    };

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        buyForTwentyDiamonds();
        // Set in the child alone, so the parent's later save runs through undisturbed. The call
        // comes when the new contents are written but not yet renamed into place.
        RecordUtil::AfterSetWritten = [] { raise(SIGKILL); };
        RecordUtil::MarkAllDirty();
        // Reached only if the hook never ran; the parent then sees a normal exit and stops at its
        // check for the signal.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the seam was not reached";
    EXPECT_EQ(RoleSevenFiles(), before) << "a file changed before the renames";

    buyForTwentyDiamonds();
    RecordUtil::MarkAllDirty();
    ReloadFromDisk();
    Manager().LoadRoleData(7);
    // The interrupted save must not hinder this one: all three new values arrive together.
    EXPECT_EQ(Manager().GameData->Diamond(), 80);
    EXPECT_EQ(Manager().RoleData->Money, 7500);
    EXPECT_EQ(Manager().RoleMiniData->name, "Role 7, richer");
}

// A save into a folder that has become a file fails for root too: it is logged, raised for the
// player, and thrown, never taken for done; the files it would replace are not touched.
TEST_F(RecordStoreTest, AFailedSaveIsLoggedRaisedAndThrown) {
    SaveTwoRoles();
    std::vector<std::string> raised;
    auto handle = RecordUtil::OnSaveFailed.Add([&](const std::string& error) { raised.push_back(error); });
    fs::path folder = SaveDir();
    // The path now names a plain file, so nothing can be created beneath it, while the old files
    // stay whole under the other name.
    fs::rename(folder, folder.string() + "-moved");
    WriteRaw(folder, "a file where the folder was");

    Platform::EngineLog::SetStderrEnabled(false);
    EXPECT_THROW(RecordUtil::MarkAllDirty(), std::runtime_error);
    EXPECT_THROW(Data::GameDataExtensions::MarkDirty(*Manager().GameData), std::runtime_error);
    Platform::EngineLog::SetStderrEnabled(true);
    RecordUtil::OnSaveFailed.Remove(handle);
    // One report per commit, not per file: the commit of three files raises one error, which names
    // the career file, and the account's own save raises the other.
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_NE(raised[0].find(FileOf(SaveFiles::Career(7)).string()), std::string::npos) << raised[0];
    EXPECT_NE(raised[1].find(FileOf(SaveFiles::Account()).string()), std::string::npos) << raised[1];
    EXPECT_EQ(ErrorLines(), 2);
}

// An action writes nothing it marks until its end; then each marked file once, as its record
// stands, and a mark of all three inside it joins it.
TEST_F(RecordStoreTest, AnActionHoldsItsMarksUntilItsEndCommitsThemAsTheRecordsStand) {
    SaveTwoRoles();
    const std::map<std::string, std::string> before = RoleSevenFiles();
    {
        Platform::ActionScope batch;
        Manager().GameData->AddDiamond(30);
        Data::GameDataExtensions::MarkDirty(*Manager().GameData);
        RecordUtil::MarkAllDirty();
        // Changed after the marks but before the end, so it still counts: 30 + 12 gives the 42 on
        // disk.
        Manager().GameData->AddDiamond(12);
        Manager().RoleData->Money += 1;
        EXPECT_EQ(RoleSevenFiles(), before) << "a file written before the commit";
        batch.End();
        // The commit is over and nothing is marked after it, so these 1000 must not be written
        // when the scope closes.
        Manager().GameData->AddDiamond(1000);
    }
    ReloadFromDisk();
    Manager().LoadRoleData(7);
    EXPECT_EQ(Manager().GameData->Diamond(), 42);
    EXPECT_EQ(Manager().RoleData->Money, 7001);
}

// An action left by an exception still writes what it marked; one whose commit fails is logged and
// raised, and thrown only from an explicit end.
TEST_F(RecordStoreTest, AnActionLeftByAnExceptionWritesAndAFailedCommitIsReported) {
    SaveTwoRoles();
    try {
        Platform::ActionScope batch;
        Manager().GameData->AddDiamond(25);
        Data::GameDataExtensions::MarkDirty(*Manager().GameData);
        // Unwinding destroys the action, and its destructor makes the commit; the 25 diamonds
        // below prove that it did.
        throw std::runtime_error("the round failed");
    } catch (const std::runtime_error&) {
    }
    ReloadFromDisk();
    EXPECT_EQ(Manager().GameData->Diamond(), 25);

    std::vector<std::string> raised;
    auto handle = RecordUtil::OnSaveFailed.Add([&](const std::string& error) { raised.push_back(error); });
    fs::path folder = SaveDir();
    fs::rename(folder, folder.string() + "-moved");
    WriteRaw(folder, "a file where the folder was");
    Platform::EngineLog::SetStderrEnabled(false);
    {
        Platform::ActionScope batch;
        Data::GameDataExtensions::MarkDirty(*Manager().GameData);
        // An explicit end can report by throwing. Leaving the scope afterwards must not raise the
        // same failure again, since the two scopes give two reports in all.
        EXPECT_THROW(batch.End(), std::runtime_error);
    }
    {
        // No explicit end: the destructor commits, and its failure has to reach the handler and
        // the log without an exception.
        Platform::ActionScope batch;
        Data::GameDataExtensions::MarkDirty(*Manager().GameData);
    }
    Platform::EngineLog::SetStderrEnabled(true);
    RecordUtil::OnSaveFailed.Remove(handle);
    EXPECT_EQ(raised.size(), 2u);
    EXPECT_EQ(ErrorLines(), 2);
}

// The files renamed into the save folder while `act` runs, one entry per rename.
std::multiset<std::string> RenamedWhile(const fs::path& folder, const std::function<void()>& act) {
    // Non-blocking, so the reading loop ends when no events are left instead of waiting for more.
    int watch = inotify_init1(IN_NONBLOCK);
    EXPECT_GE(watch, 0);
    // Watches arrivals by rename only, so writing the temporary files is not counted. The watch
    // must be in place before the action runs, or its renames would be missed.
    EXPECT_GE(inotify_add_watch(watch, folder.c_str(), IN_MOVED_TO), 0);
    act();
    std::multiset<std::string> renamed;
    // The bytes are read as event structures, so the buffer needs their alignment.
    alignas(inotify_event) char buffer[8192];
    // One read may return several events, and further reads follow until one yields nothing.
    for (ssize_t got; (got = read(watch, buffer, sizeof buffer)) > 0;)
        for (char* at = buffer; at < buffer + got;) {
            auto* event = reinterpret_cast<inotify_event*>(at);
            // The stem drops the extension, so the entries compare equal to the names that
            // SaveFiles gives. A multiset keeps repeats, which is how a file written twice shows
            // up.
            renamed.insert(fs::path(event->name).stem().string());
            // Events vary in length: the name behind the fixed part takes len bytes, padding
            // included.
            at += sizeof(inotify_event) + event->len;
        }
    close(watch);
    return renamed;
}

// An action that changes the three records, each several times, writes each file once; the same
// marks outside any action are actions of their own, each written at once, but the last, which
// finds every file holding its record as it stands, writes none.
TEST_F(RecordStoreTest, AnActionThatChangesThreeRecordsWritesEachFileOnce) {
    SaveTwoRoles();
    auto changeAllThree = [] {
        for (int time = 0; time < 3; ++time) {
            Manager().GameData->AddDiamond(1);
            Data::GameDataExtensions::MarkDirty(*Manager().GameData);
            Manager().RoleData->Money += 1;
            Data::RoleDataExtensions::MarkDirty(*Manager().RoleData);
            Manager().RoleMiniData->Fans += 1;
            Data::RoleMiniDataExtensions::MarkDirty(*Manager().RoleMiniData);
        }
        RecordUtil::MarkAllDirty();
    };
    const std::multiset<std::string> once{SaveFiles::Career(7), SaveFiles::Summary(7), SaveFiles::Account()};
    // The action is destroyed at the end of the lambda, so its commit falls inside the watched
    // stretch.
    EXPECT_EQ(RenamedWhile(SaveDir(), [&] {
                  Platform::ActionScope action;
                  changeAllThree();
              }),
              once);
    // Three passes with three marks each give nine renames; the closing mark of all three adds
    // none.
    EXPECT_EQ(RenamedWhile(SaveDir(), changeAllThree).size(), 9u);
    ReloadFromDisk();
    Manager().LoadRoleData(7);
    // The changes were made twice, three times each, hence 6 here and 7000 + 6 below.
    EXPECT_EQ(Manager().GameData->Diamond(), 6);
    EXPECT_EQ(Manager().RoleData->Money, 7006);
    EXPECT_EQ(Manager().RoleMiniData->Fans, 6);
}

// A commit of the three records writes only the files whose bytes change, and a file changed
// behind the game's back (here one byte inside it, size and checksum trailer kept) is written again.
TEST_F(RecordStoreTest, ACommitWritesOnlyTheFilesThatDoNotHoldTheirRecordAlready) {
    SaveTwoRoles();
    const fs::path career = FileOf(SaveFiles::Career(7));
    // Nothing has changed since the roles were saved, so a mark of all three causes no rename.
    EXPECT_TRUE(RenamedWhile(SaveDir(), [] { RecordUtil::MarkAllDirty(); }).empty());

    const std::pair<std::string, std::function<void()>> changes[] = {
        {SaveFiles::Career(7), [] { Manager().RoleData->Money += 1; }},
        {SaveFiles::Summary(7), [] { Manager().RoleMiniData->Fans += 1; }},
        {SaveFiles::Account(), [] { Manager().GameData->AddDiamond(1); }},
    };
    for (const auto& [file, change] : changes) {
        // The changes add up over the loop, but each one was saved before the next, so a single
        // file is out of date each time.
        change();
        EXPECT_EQ(RenamedWhile(SaveDir(), [] { RecordUtil::MarkAllDirty(); }), std::multiset<std::string>{file});
    }

    const std::string saved = ReadAll(career);
    std::string tampered = saved;
    // XOR with a value other than zero is sure to change the byte, while the length and the
    // trailer stay as they were.
    tampered[tampered.size() / 2] ^= 0x5a;
    WriteRaw(career, tampered);
    // The record in memory has not changed, so this write happens only if the commit compares with
    // the bytes really on disk.
    EXPECT_EQ(RenamedWhile(SaveDir(), [] { RecordUtil::MarkAllDirty(); }),
              std::multiset<std::string>{SaveFiles::Career(7)});
    EXPECT_EQ(ReadAll(career), saved);
}

// A commit writes into the data folder in use as it stands then: one removed since the last
// commit is made again, and one set in place of it gets the file.
TEST_F(RecordStoreTest, ACommitMakesItsFolderAgainAndFollowsTheDataFolder) {
    Testing::TempDir other;
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"removed", [this] { fs::remove_all(Platform::AppPaths::DataDir()); }},
        {"set elsewhere", [&] { Platform::AppPaths::SetDataDir(other.Path() / "data"); }},
    };
    SaveTwoRoles();
    for (const auto& [name, change] : changes) {
        change();
        // Changes the record, so the new file must hold a value that no earlier save wrote.
        Manager().RoleData->Money += 1;
        Data::RoleDataExtensions::MarkDirty(*Manager().RoleData);
        // Worked out after the change, because the path follows the data folder in use; a path
        // taken before would point into the old folder in the second case.
        const fs::path career = FileOf(SaveFiles::Career(7));
        EXPECT_TRUE(career.native().starts_with(Platform::AppPaths::DataDir().native())) << name;
        // Decoded straight from the file's bytes, with the trailer taken off first, so the check
        // does not go through the manager.
        auto saved = Save::Decode<std::shared_ptr<Data::RoleData>>(Save::SaveTrailer::Value(ReadAll(career)));
        ASSERT_TRUE(saved) << name;
        EXPECT_EQ(saved->Money, Manager().RoleData->Money) << name;
    }
}

// A role made and logged in by one action: the read of its career file sees what the action
// marked, so the file is committed first.
TEST_F(RecordStoreTest, AFileMarkedInAnActionIsCommittedBeforeItIsRead) {
    SaveTwoRoles();
    Platform::ActionScope action;
    auto [summary, career] = NewRole(9);
    Manager().AddRoleData(summary, career);
    Manager().GameData->AddRoleId(9);
    RecordUtil::MarkAllDirty();
    // The action is still open, so role 9 has no files until this read forces the commit. Without
    // it the career would count as missing and the call would return false.
    ASSERT_TRUE(Manager().LoadRoleData(9));
    EXPECT_EQ(Manager().RoleData->Money, 9000);
    EXPECT_NE(Manager().RoleData, career) << "read from its file";
}

// A failed commit keeps its files dirty, as their records stood: the next commit, of another
// record, writes them too.
TEST_F(RecordStoreTest, AFailedCommitLeavesItsFilesDirtyForTheNextCommit) {
    SaveTwoRoles();
    const fs::path folder = SaveDir();
    const fs::path moved = folder.string() + "-moved";
    fs::rename(folder, moved);
    WriteRaw(folder, "a file where the folder was");
    Platform::EngineLog::SetStderrEnabled(false);
    {
        Platform::ActionScope action;
        Manager().GameData->AddDiamond(33);
        Data::GameDataExtensions::MarkDirty(*Manager().GameData);
        // The error is thrown, but the encoded account is kept for the next commit.
        EXPECT_THROW(action.End(), std::runtime_error);
    }
    Platform::EngineLog::SetStderrEnabled(true);
    // The file standing in for the folder has to go first, or the real folder could not be renamed
    // back to its place.
    fs::remove(folder);
    fs::rename(moved, folder);
    Manager().GameData->AddDiamond(1000);  // not marked: the failed commit's bytes are what is kept

    Manager().RoleData->Money += 1;
    // Marks only the career, yet this commit also has to carry the account left over from the
    // failed one.
    Data::RoleDataExtensions::MarkDirty(*Manager().RoleData);
    ReloadFromDisk();
    Manager().LoadRoleData(7);
    // 33 and not 1033: the kept bytes date from the failed commit, and the account was not marked
    // again after the later change.
    EXPECT_EQ(Manager().GameData->Diamond(), 33);
    EXPECT_EQ(Manager().RoleData->Money, 7001);
}

}  // namespace
}  // namespace Pellagon

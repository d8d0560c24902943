#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Event.h"

namespace Pellagon {

// Where the save files lie and how one record is written to and read from its file. Files live in
// the data folder + StateTexts::SaveFolder; every write replaces the whole file atomically (a
// temporary file of its own renamed over the old one), so a crash or two writers never leave a
// damaged file. Each file is the record's MessagePack value and a checksum trailer (SaveTrailer).
// A file that does not decode, fails its checksum or its record's checks is reported, set aside
// under another name and read as missing, so it never takes the other files down.
class RecordUtil {
public:
    // While false, no file is written. Nothing in the game clears it.
    static inline std::atomic<bool> LocalSaveEnable{true};

    // Raised after a save file was read, with its file name and length in bytes (the save-size
    // report of the online services listens).
    static inline Event<const std::string&, std::uintmax_t> OnDataLoaded;

    // Raised on the saving thread when a save file could not be written, with the error naming
    // it; the save call then throws, so a failed save is never taken for done. The UI shows it to
    // the player as a tip.
    static inline Event<const std::string&> OnSaveFailed;

    // Test seam: called when the files of a set (SaveAllData's, a batch's) are written and
    // flushed, before the first of them is renamed over its old file.
    static inline std::function<void()> AfterSetWritten;

    // Holds back this thread's saves while it lives: each file keeps the record of its last save,
    // and Commit encodes and writes them all as one set, as SaveAllData does. A round saves the
    // account after every game of the day and the career file after the club's; written as they
    // come, the encodings, flushes and renames would cost the round most of its time. The records
    // must outlive the batch (a record is written as it stands at the commit). A batch opened
    // inside another joins it, and only the outer one writes. A batch left by an exception still
    // writes what it holds, so no save is lost; a failure there is logged and raised, not thrown.
    class SaveBatch {
    public:
        SaveBatch();
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;

        // Writes the held files as one set (nothing for a joined batch); a failure is reported
        // and thrown as SaveData's is, and no held file changes unless its rename ran.
        void Commit();

    private:
        friend class RecordUtil;
        void Hold(const std::filesystem::path& path, std::function<std::string()> encode);

        std::vector<std::pair<std::filesystem::path, std::function<std::string()>>> files_;
    };

    // The first value of the file as a T; nullptr when the file is missing, holds nil, or does not
    // decode (then it is logged and set aside).
    template <class T>
    static std::shared_ptr<T> LoadData(std::string_view dir, std::string_view file);

    // Writes the record over its file; nothing while LocalSaveEnable is false. A file that cannot
    // be written is logged, raises OnSaveFailed and throws std::runtime_error naming it; the old
    // file stays.
    template <class T>
    static void SaveData(std::string_view dir, std::string_view file, const T& data);

    // Both are compiled in RecordUtil.cpp, for the records that have a file of their own (the
    // account, the role summary and the career record), so that the MessagePack codec stays out
    // of the units that only use the records.

    static void DeleteFile(std::string_view dir, std::string_view fileName);
    static void CreateDirectory(std::string_view dirName);
    static void CreateFile(std::string_view fileName);
    // Makes MakeDirPath(dirName) when missing; throws std::runtime_error naming it when it is not a
    // folder or cannot be made, so that a start-up stops before any save is lost to it.
    static void RequireDir(std::string_view dirName);
    // Deletes MakeDirPath(dirName) with everything in it, when it exists.
    static void DeleteDir(std::string_view dirName);

    static std::filesystem::path BasePath();
    static std::filesystem::path MakeDirPath(std::string_view dir);
    static std::filesystem::path MakeFileDirPath(std::string_view dir, std::string_view fileName);

    // Saves the current career record, summary and account record, in this order, each through
    // its save call; records not loaded are skipped. The three are saved as one set: all are
    // written and flushed first, then renamed in the same order, so a crash tears the set only
    // in the instant of the renames. A failure is reported as SaveData's is, and no file of the
    // set changes unless its rename ran. Inside a batch the three join it.
    static void SaveAllData();

private:
    // The file's bytes; nullopt when it does not exist or cannot be read (logged and set aside).
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
    static void WriteFile(const std::filesystem::path& path, const std::string& bytes);
    static void SetAside(const std::filesystem::path& path, std::string_view reason);
};

}  // namespace Pellagon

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

namespace Pellagon::Save {
class SaveBuffer;
}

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

    // Raised on the committing thread when a save file could not be written, with the error
    // naming it; the commit then throws, so a failed save is never taken for done. The UI shows
    // it to the player as a tip.
    static inline Event<const std::string&> OnSaveFailed;

    // Test seam: called when the files of a commit are written and flushed, before the first of
    // them is renamed over its old file.
    static inline std::function<void()> AfterSetWritten;

    // The first value of the file as a T; nullptr when the file is missing, holds nil, or does not
    // decode (then it is logged and set aside).
    template <class T>
    static std::shared_ptr<T> LoadData(std::string_view dir, std::string_view file);

    // Marks the record's file dirty; nothing while LocalSaveEnable is false. Nothing is written
    // here: what this thread marked is written at its commit point, the end of its outermost
    // Platform::ActionScope (a main-thread action, a round), each file once, as its record stands
    // then, all of them as one set. The record must outlive that commit, unless `owner` shares
    // it. A mark outside any scope is an action of its own: it commits at once.
    template <class T>
    static void MarkDirty(std::string_view dir, std::string_view file, const T& data,
                          std::shared_ptr<const void> owner = {});

    // Writes what this thread has marked, now, as one set, for a save that must be on disk
    // before the action goes on (nothing held: nothing written; a file that already holds its
    // record's bytes is left as it is). A file that cannot be written is
    // logged, raises OnSaveFailed and throws std::runtime_error naming it; then no file of the set
    // changes unless its rename ran, and every file of the set stays dirty, as its record stood,
    // for the next commit of any thread into the same data folder.
    static void CommitNow();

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

    // Marks the current career record, summary and account record dirty, in this order; records
    // not loaded are skipped. A commit writes and flushes them all first, then renames them in
    // the same order, so a crash tears the set only in the instant of the renames.
    static void MarkAllDirty();

private:
    // The file's bytes; nullopt when it does not exist or cannot be read (logged and set aside).
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
    // `encode` appends the record's value to the buffer.
    static void Hold(const std::filesystem::path& path, std::function<void(Save::SaveBuffer&)> encode);
    static void SetAside(const std::filesystem::path& path, std::string_view reason);
};

}  // namespace Pellagon

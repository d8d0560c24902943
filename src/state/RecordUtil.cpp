#include "state/RecordUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "foundation/core/BaseDebug.h"
#include "platform/ActionScope.h"
#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"
#include "platform/AtomicFileSet.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "state/GameDataExtensions.h"
#include "state/RoleData.h"
#include "state/RoleDataExtensions.h"
#include "state/RoleMiniData.h"
#include "state/RoleMiniDataExtensions.h"
#include "state/SaveCodec.h"
#include "state/SaveTrailer.h"
#include "state/StateTexts.h"
#include "state/UnionTypes.h"

namespace Pellagon {

namespace fs = std::filesystem;

namespace {

using Encode = std::function<void(Save::SaveBuffer&)>;
using Bytes = std::vector<std::pair<fs::path, std::string>>;

// Every save path is built by MakeFileDirPath, so one file always has one text.
bool SamePath(const fs::path& a, const fs::path& b) { return a.native() == b.native(); }

// The save folder's path, built once per data folder and thread: AppPaths counts every change of
// the data folder, so a text built under the count it still gives is the folder's.
const std::string& SaveFolderText() {
    struct Built {
        std::optional<std::uint64_t> under;
        std::string text;
    };
    thread_local Built built;
    const std::uint64_t changes = Platform::AppPaths::DataDirChanges();
    if (built.under != changes) {
        built.text = Platform::AppPaths::DataDir().string() + std::string(StateTexts::SaveFolder);
        built.under = changes;
    }
    return built.text;
}

// What this thread marked since its last commit, in the order first marked, and whether its
// commit waits at the end of the open scope.
struct Dirty {
    std::vector<std::pair<fs::path, Encode>> files;
    bool deferred = false;
};
thread_local Dirty t_dirty;

// The files of failed commits, as their records stood then; the next commit of any thread into
// the same data folder writes those its own files do not replace.
std::mutex failedMutex;
Bytes failed;

void KeepFailed(Bytes bytes) {
    std::lock_guard lock(failedMutex);
    for (auto& file : bytes) {
        auto same = std::find_if(failed.begin(), failed.end(),
                                 [&](const auto& kept) { return SamePath(kept.first, file.first); });
        if (same != failed.end())
            same->second = std::move(file.second);
        else
            failed.push_back(std::move(file));
    }
}

bool InFolder(std::string_view path, std::string_view base) {
    return path.size() > base.size() && path.starts_with(base) &&
           path.substr(base.size()).starts_with(StateTexts::PathSeparator);
}

// Those of the data folder in use; the others belong to a folder given up (a test's, a career's
// of the headless driver) and are dropped.
Bytes TakeFailed(std::string_view base) {
    std::lock_guard lock(failedMutex);
    if (failed.empty())
        return {};
    Bytes taken = std::exchange(failed, {});
    std::erase_if(taken, [&](const auto& file) { return !InFolder(file.first.native(), base); });
    return taken;
}

// The bytes this process last committed to each file of the data folder in use: a commit of the
// bytes a file already holds writes nothing (most saves change one record of three), and the
// same value keeps its checksum. Only a hint of when to look: the file itself is read to tell
// (AtomicFileSet::AddUnlessHeld), so a file changed behind the game's back is still written.
std::mutex committedMutex;
std::unordered_map<std::string, std::string> committed;

// The file's bytes for the value: those last committed when they hold the same value (a trailer
// is a function of its value; then the file may hold them already), else the value with its
// trailer newly summed.
std::string FileBytes(const fs::path& path, std::string_view value, bool& mayHold) {
    {
        std::lock_guard lock(committedMutex);
        auto last = committed.find(path.native());
        mayHold = last != committed.end() && last->second.size() == value.size() + Save::SaveTrailer::Size &&
                  last->second.starts_with(value);
        if (mayHold)
            return last->second;
    }
    return Save::SaveTrailer::Append(value);
}

void RememberCommitted(Bytes set, std::string_view base) {
    std::lock_guard lock(committedMutex);
    std::erase_if(committed, [&](const auto& file) { return !InFolder(file.first, base); });
    for (auto& [path, bytes] : set)
        committed[path.native()] = std::move(bytes);
}

// Runs a write; a failure is logged and raised to the player before it goes on to the caller.
template <class Write>
void Reported(Write&& write) {
    try {
        write();
    } catch (const std::exception& error) {
        BaseDebug::LogError(fmt::format(StateTexts::SaveFailed, error.what()));
        RecordUtil::OnSaveFailed.Raise(error.what());
        throw;
    }
}

}  // namespace

template <class T>
std::shared_ptr<T> RecordUtil::LoadData(std::string_view dir, std::string_view file) {
    fs::path path = MakeFileDirPath(dir, file);
    // A read sees what this thread marked (a role made and logged in by one action).
    if (std::any_of(t_dirty.files.begin(), t_dirty.files.end(),
                    [&](const auto& held) { return SamePath(held.first, path); }))
        CommitNow();
    std::optional<std::string> bytes = ReadFile(path);
    if (!bytes)
        return nullptr;
    try {
        auto record = Save::Decode<std::shared_ptr<T>>(Save::SaveTrailer::Value(*bytes));
        if (record)
            if (std::string problem = LoadProblem(*record); !problem.empty())
                throw Save::SaveFormatError(fmt::format("{}: {}", Save::Codec<T>::Name(), problem));
        OnDataLoaded.Raise(path.filename().string(), bytes->size());
        return record;
    } catch (const Save::SaveFormatError& error) {
        SetAside(path, error.what());
        return nullptr;
    }
}

template <class T>
void RecordUtil::MarkDirty(std::string_view dir, std::string_view file, const T& data,
                           std::shared_ptr<const void> owner) {
    if (!LocalSaveEnable)
        return;
    Platform::ActionScope own;  // joins the open scope; alone, the mark commits at its end
    Hold(MakeFileDirPath(dir, file),
         [&data, owner = std::move(owner)](Save::SaveBuffer& buffer) { Save::EncodeInto(buffer, data); });
    own.End();
}

template std::shared_ptr<GameData> RecordUtil::LoadData(std::string_view, std::string_view);
template std::shared_ptr<Data::RoleMiniData> RecordUtil::LoadData(std::string_view, std::string_view);
template std::shared_ptr<Data::RoleData> RecordUtil::LoadData(std::string_view, std::string_view);
template void RecordUtil::MarkDirty(std::string_view, std::string_view, const GameData&, std::shared_ptr<const void>);
template void RecordUtil::MarkDirty(std::string_view, std::string_view, const Data::RoleMiniData&,
                                    std::shared_ptr<const void>);
template void RecordUtil::MarkDirty(std::string_view, std::string_view, const Data::RoleData&,
                                    std::shared_ptr<const void>);

fs::path RecordUtil::BasePath() { return fs::path(SaveFolderText()); }

fs::path RecordUtil::MakeDirPath(std::string_view dir) {
    std::string path = SaveFolderText();
    if (!dir.empty())
        path.append(StateTexts::PathSeparator).append(dir);
    return fs::path(std::move(path));
}

fs::path RecordUtil::MakeFileDirPath(std::string_view dir, std::string_view fileName) {
    const std::string& base = SaveFolderText();
    std::string path;
    path.reserve(base.size() + dir.size() + fileName.size() + 2 * StateTexts::PathSeparator.size() +
                 StateTexts::FileExtension.size());
    path.append(base);
    if (!dir.empty())
        path.append(StateTexts::PathSeparator).append(dir);
    path.append(StateTexts::PathSeparator).append(fileName).append(StateTexts::FileExtension);
    return fs::path(std::move(path));
}

void RecordUtil::DeleteFile(std::string_view dir, std::string_view fileName) {
    const fs::path path = MakeFileDirPath(dir, fileName);
    // No later commit brings a deleted file back.
    std::erase_if(t_dirty.files, [&](const auto& held) { return SamePath(held.first, path); });
    {
        std::lock_guard lock(failedMutex);
        std::erase_if(failed, [&](const auto& kept) { return SamePath(kept.first, path); });
    }
    std::error_code ec;
    fs::remove(path, ec);
}

void RecordUtil::CreateDirectory(std::string_view dirName) { fs::create_directories(fs::path(dirName)); }

void RecordUtil::CreateFile(std::string_view fileName) {
    fs::path path(fileName);
    if (!fs::exists(path))
        Platform::AtomicFile::Write(path, {});
}

void RecordUtil::RequireDir(std::string_view dirName) {
    fs::path dir = MakeDirPath(dirName);
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir))
        throw std::runtime_error(fmt::format(StateTexts::SaveFolderUnusable, dir.string(),
                                             ec ? ec.message() : std::string(StateTexts::NotAFolder)));
}

void RecordUtil::DeleteDir(std::string_view dirName) {
    std::error_code ec;
    fs::remove_all(MakeDirPath(dirName), ec);
}

void RecordUtil::MarkAllDirty() {
    Platform::ActionScope all;  // one set, also outside any scope
    if (auto role = FastLink::RoleData())
        Data::RoleDataExtensions::MarkDirty(*role);
    if (auto summary = FastLink::RoleMiniData())
        Data::RoleMiniDataExtensions::MarkDirty(*summary);
    if (auto account = FastLink::GameData())
        Data::GameDataExtensions::MarkDirty(*account);
    all.End();
}

void RecordUtil::Hold(const fs::path& path, Encode encode) {
    auto same = std::find_if(t_dirty.files.begin(), t_dirty.files.end(),
                             [&](const auto& held) { return SamePath(held.first, path); });
    if (same != t_dirty.files.end())
        same->second = std::move(encode);
    else
        t_dirty.files.emplace_back(path, std::move(encode));
    if (!t_dirty.deferred)
        t_dirty.deferred = Platform::ActionScope::Defer(&RecordUtil::CommitNow);
}

void RecordUtil::CommitNow() {
    t_dirty.deferred = false;
    auto marked = std::exchange(t_dirty.files, {});
    const std::string& base = SaveFolderText();
    Bytes earlier;  // of failed commits, after this thread's own files
    for (auto& file : TakeFailed(base))
        if (std::none_of(marked.begin(), marked.end(),
                         [&](const auto& held) { return SamePath(held.first, file.first); }))
            earlier.push_back(std::move(file));
    if (marked.empty() && earlier.empty())
        return;
    Bytes set;
    try {
        Reported([&] {
            thread_local Save::SaveBuffer buffer;  // kept: the career file is encoded after each press
            // Every record is encoded before any file is written, so a failed write keeps them all.
            std::vector<bool> mayHold;
            for (const auto& [path, encode] : marked) {
                buffer.clear();
                encode(buffer);
                bool held = false;
                set.emplace_back(path, FileBytes(path, buffer.View(), held));
                mayHold.push_back(held);
            }
            std::move(earlier.begin(), earlier.end(), std::back_inserter(set));
            earlier.clear();
            mayHold.resize(set.size(), false);
            Platform::AtomicFileSet files;
            for (std::size_t i = 0; i < set.size(); ++i)
                if (mayHold[i])
                    files.AddUnlessHeld(set[i].first, set[i].second);
                else
                    files.Add(set[i].first, set[i].second);
            if (AfterSetWritten)
                AfterSetWritten();
            files.Commit();
            RememberCommitted(std::move(set), base);
        });
    } catch (const std::exception&) {
        KeepFailed(std::move(earlier));
        KeepFailed(std::move(set));
        throw;
    }
}

std::optional<std::string> RecordUtil::ReadFile(const fs::path& path) {
    std::optional<std::string> bytes = Platform::AtomicFile::Read(path);
    std::error_code ec;
    if (!bytes && fs::exists(path, ec))
        SetAside(path, fmt::format(StateTexts::LoadUnreadable, path.string()));
    return bytes;
}

void RecordUtil::SetAside(const fs::path& path, std::string_view reason) {
    std::error_code ec;
    fs::path aside = Platform::AtomicFile::SetAside(path, ec);
    if (ec)
        BaseDebug::LogError(fmt::format(StateTexts::LoadDamagedNotKept, path.string(), ec.message(), reason));
    else
        BaseDebug::LogError(fmt::format(StateTexts::LoadDamaged, path.string(), aside.filename().string(), reason));
}

}  // namespace Pellagon

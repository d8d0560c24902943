#include "state/RecordUtil.h"

#include <fmt/format.h>

#include <stdexcept>

#include "foundation/core/BaseDebug.h"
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

// The outermost batch open on this thread; the save calls hold their files in it.
thread_local RecordUtil::SaveBatch* t_batch = nullptr;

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
void RecordUtil::SaveData(std::string_view dir, std::string_view file, const T& data) {
    if (!LocalSaveEnable)
        return;
    fs::path path = MakeFileDirPath(dir, file);
    if (t_batch != nullptr)
        t_batch->Hold(path, [&data] { return Save::SaveTrailer::Append(Save::Encode(data)); });
    else
        WriteFile(path, Save::SaveTrailer::Append(Save::Encode(data)));
}

template std::shared_ptr<GameData> RecordUtil::LoadData(std::string_view, std::string_view);
template std::shared_ptr<Data::RoleMiniData> RecordUtil::LoadData(std::string_view, std::string_view);
template std::shared_ptr<Data::RoleData> RecordUtil::LoadData(std::string_view, std::string_view);
template void RecordUtil::SaveData(std::string_view, std::string_view, const GameData&);
template void RecordUtil::SaveData(std::string_view, std::string_view, const Data::RoleMiniData&);
template void RecordUtil::SaveData(std::string_view, std::string_view, const Data::RoleData&);

fs::path RecordUtil::BasePath() {
    return fs::path(Platform::AppPaths::DataDir().string() + std::string(StateTexts::SaveFolder));
}

fs::path RecordUtil::MakeDirPath(std::string_view dir) {
    if (dir.empty())
        return BasePath();
    return fs::path(BasePath().string() + std::string(StateTexts::PathSeparator) + std::string(dir));
}

fs::path RecordUtil::MakeFileDirPath(std::string_view dir, std::string_view fileName) {
    return fs::path(MakeDirPath(dir).string() + std::string(StateTexts::PathSeparator) + std::string(fileName) +
                    std::string(StateTexts::FileExtension));
}

void RecordUtil::DeleteFile(std::string_view dir, std::string_view fileName) {
    std::error_code ec;
    fs::remove(MakeFileDirPath(dir, fileName), ec);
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

void RecordUtil::SaveAllData() {
    SaveBatch batch;
    if (auto role = FastLink::RoleData())
        Data::RoleDataExtensions::SaveData(*role);
    if (auto summary = FastLink::RoleMiniData())
        Data::RoleMiniDataExtensions::SaveData(*summary);
    if (auto account = FastLink::GameData())
        Data::GameDataExtensions::SaveData(*account);
    batch.Commit();
}

RecordUtil::SaveBatch::SaveBatch() {
    if (t_batch == nullptr)
        t_batch = this;
}

RecordUtil::SaveBatch::~SaveBatch() {
    if (t_batch != this)
        return;
    try {
        Commit();
    } catch (const std::exception&) {
        // Reported already: a destructor must not throw.
    }
}

void RecordUtil::SaveBatch::Hold(const fs::path& path, std::function<std::string()> encode) {
    for (auto& [held, heldEncode] : files_)
        if (held == path) {
            heldEncode = std::move(encode);
            return;
        }
    files_.emplace_back(path, std::move(encode));
}

void RecordUtil::SaveBatch::Commit() {
    if (t_batch != this)
        return;
    t_batch = nullptr;
    auto files = std::exchange(files_, {});
    if (files.empty())
        return;
    Reported([&] {
        Platform::AtomicFileSet set;
        for (const auto& [path, encode] : files)
            set.Add(path, encode());
        if (AfterSetWritten)
            AfterSetWritten();
        set.Commit();
    });
}

std::optional<std::string> RecordUtil::ReadFile(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec))
        return std::nullopt;
    std::optional<std::string> bytes = Platform::AtomicFile::Read(path);
    if (!bytes)
        SetAside(path, fmt::format(StateTexts::LoadUnreadable, path.string()));
    return bytes;
}

void RecordUtil::WriteFile(const fs::path& path, const std::string& bytes) {
    Reported([&] { Platform::AtomicFile::Write(path, bytes); });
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

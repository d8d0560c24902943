#include "platform/DataDirLock.h"

#include "platform/AtomicFile.h"
#include "platform/AtomicFileSet.h"
#include "platform/EngineLog.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

namespace Pellagon::Platform {
namespace {

constexpr const char* kLockFile = "pellagon.lock";
constexpr const char* kWriteCheckFile = "write-check";

[[noreturn]] void Unwritable(const std::filesystem::path& dir, std::string_view why) {
    throw std::runtime_error("the data folder " + dir.string() + " cannot be written: " + std::string(why));
}

// The id the holder left in the lock file, in words, or nothing.
std::string Holder(int fd) {
    char holder[32] = {};
    ssize_t n = ::pread(fd, holder, sizeof holder - 1, 0);
    return n > 0 ? " (process " + std::string(holder, static_cast<std::size_t>(n)) + ")" : "";
}

// Leaves this process's id in the lock file, for a refused second game to name.
bool WriteHolder(int fd) {
    std::string pid = std::to_string(::getpid());
    return ::ftruncate(fd, 0) == 0 &&
           ::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size()) && ::fsync(fd) == 0;
}

// Why the folder takes no new file, or nothing when it does. A full or read-only folder shows
// here, before any save is lost to it.
std::optional<std::string> WriteProblem(const std::filesystem::path& dir, int lockFd) {
    if (!WriteHolder(lockFd))
        return std::strerror(errno);
    try {
        AtomicFile::Write(dir / kWriteCheckFile, "ok");
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    std::error_code ec;
    std::filesystem::remove(dir / kWriteCheckFile, ec);
    return std::nullopt;
}

// A lock file that is not a plain file is never followed nor replaced: the player is asked to
// look at it.
void RefuseOddLockFile(const std::filesystem::path& dir) {
    std::filesystem::path lock = dir / kLockFile;
    std::error_code ec;
    std::filesystem::file_status status = std::filesystem::symlink_status(lock, ec);
    if (std::filesystem::is_directory(status))
        Unwritable(dir, "its lock file " + lock.string() + " is a folder; remove it");
    if (std::filesystem::is_symlink(status))
        Unwritable(dir, "its lock file " + lock.string() + " is a link; remove it");
}

}  // namespace

DataDirLock::DataDirLock(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec)
        Unwritable(dir, ec.message());
    RefuseOddLockFile(dir);
    int fd = ::open((dir / kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        Unwritable(dir, std::strerror(errno));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) {
            std::string why = std::string("no lock: ") + std::strerror(errno);
            ::close(fd);
            Unwritable(dir, why);
        }
        std::string holder = Holder(fd);
        ::close(fd);
        throw std::runtime_error("the data folder " + dir.string() + " is in use by another game" + holder +
                                 "; close it or choose another folder with --data-dir");
    }
    if (auto problem = WriteProblem(dir, fd)) {
        ::close(fd);
        Unwritable(dir, *problem);
    }
    fd_ = fd;
    if (std::size_t swept = AtomicFileSet::SweepStale(dir))
        EngineLog::Info("removed " + std::to_string(swept) + " temporary files left by stopped processes in " +
                        dir.string());
}

DataDirLock::~DataDirLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

}  // namespace Pellagon::Platform

#include "platform/AtomicFileSet.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

namespace Pellagon::Platform {
namespace {

std::mutex& CommitMutex() {
    static std::mutex mutex;
    return mutex;
}

[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view what, int error) {
    throw std::runtime_error("cannot write " + file.string() + ": " + std::string(what) + ": " +
                             std::strerror(error));
}

// An open temporary file, closed and removed unless kept.
class TempFile {
public:
    TempFile(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
    ~TempFile() {
        if (fd_ >= 0)
            ::close(fd_);
        if (!path_.empty())
            ::unlink(path_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int Fd() const { return fd_; }

    // Closes the file and hands over its path; throws, removing it, when the close fails.
    std::filesystem::path CloseAndKeep(const std::filesystem::path& file) {
        int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0)
            Fail(file, "close", errno);
        return std::exchange(path_, {});
    }

private:
    int fd_;
    std::filesystem::path path_;
};

// A new file beside `file` whose name no other writer uses: the process id keeps processes apart,
// the counter threads and earlier writes; O_EXCL skips a name a dead process left behind.
TempFile CreateTemp(const std::filesystem::path& file) {
    static std::atomic<unsigned long> counter{0};
    for (;;) {
        std::filesystem::path temp = file;
        temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0)
            return TempFile(fd, temp);
        if (errno != EEXIST)
            Fail(file, "open", errno);
    }
}

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& file) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            Fail(file, "write", errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

}  // namespace

AtomicFileSet::~AtomicFileSet() {
    for (const Pending& entry : pending_)
        ::unlink(entry.temp.c_str());
}

void AtomicFileSet::Add(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    TempFile temp = CreateTemp(file);
    WriteAll(temp.Fd(), bytes, file);
    if (::fsync(temp.Fd()) != 0)
        Fail(file, "fsync", errno);
    std::filesystem::path written = temp.CloseAndKeep(file);
    pending_.push_back({file, std::move(written)});
}

void AtomicFileSet::Commit() {
    std::lock_guard lock(CommitMutex());
    std::vector<Pending> pending = std::exchange(pending_, {});
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (std::rename(pending[i].temp.c_str(), pending[i].file.c_str()) == 0)
            continue;
        int error = errno;
        for (std::size_t j = i; j < pending.size(); ++j)
            ::unlink(pending[j].temp.c_str());
        Fail(pending[i].file, "rename", error);
    }
}

}  // namespace Pellagon::Platform

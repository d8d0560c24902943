#include "platform/AtomicFileSet.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Pellagon::Platform {
namespace {

constexpr std::string_view TempMarker = ".tmp-";
constexpr std::string_view OldSuffix = ".old";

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
// the counter threads and earlier writes; O_EXCL skips a name a dead process left behind. The
// folder is made when it is missing, so a folder removed since the last write is made again.
TempFile CreateTemp(const std::filesystem::path& file) {
    static std::atomic<unsigned long> counter{0};
    bool folderMade = false;
    for (;;) {
        std::string temp = file.native();
        temp.append(TempMarker).append(std::to_string(::getpid())).append("-").append(std::to_string(counter++));
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0)
            return TempFile(fd, std::move(temp));
        if (errno == ENOENT && !folderMade && file.has_parent_path()) {
            std::error_code ec;  // a folder that cannot be made fails the open again, which says why
            std::filesystem::create_directories(file.parent_path(), ec);
            folderMade = true;
            continue;
        }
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

// Links the file, when it exists, under a second name, and gives that name.
std::optional<std::filesystem::path> LinkOldFile(const std::filesystem::path& file) {
    std::filesystem::path link = file;
    link += OldSuffix;
    if (::link(file.c_str(), link.c_str()) == 0)
        return link;
    if (errno != EEXIST)
        return std::nullopt;
    ::unlink(link.c_str());  // left by a crash in an earlier commit
    if (::link(file.c_str(), link.c_str()) != 0)
        return std::nullopt;
    return link;
}

// Makes the renames in each folder of the set durable, one flush per folder.
void SyncFolders(const std::vector<std::filesystem::path>& files) {
    std::vector<std::filesystem::path> folders;
    for (const auto& file : files) {
        std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
        if (std::find(folders.begin(), folders.end(), folder) != folders.end())
            continue;
        folders.push_back(folder);
        int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            Fail(file, "open folder", errno);
        int synced = ::fsync(fd);
        int error = errno;
        ::close(fd);
        if (synced != 0)
            Fail(file, "fsync folder", error);
    }
}

// The writer's process id in a temporary's name ("x.dat.tmp-PID-N"), or nothing for another name.
std::optional<pid_t> TempWriter(std::string_view name) {
    std::size_t at = name.rfind(TempMarker);
    if (at == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = name.substr(at + TempMarker.size());
    pid_t pid = 0;
    auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    unsigned long n = 0;
    if (error != std::errc{} || pid <= 0 || end == rest.data() + rest.size() || *end != '-' ||
        std::from_chars(end + 1, rest.data() + rest.size(), n).ptr != rest.data() + rest.size())
        return std::nullopt;
    return pid;
}

// Whether the rest of the open file is exactly `bytes`, read in chunks and compared as they come.
bool ReadsAs(int fd, std::string_view bytes) {
    thread_local std::vector<char> chunk(64 * 1024);
    for (;;) {
        ssize_t n = ::read(fd, chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n == 0 && bytes.empty();
        auto got = static_cast<std::size_t>(n);
        if (got > bytes.size() || std::memcmp(chunk.data(), bytes.data(), got) != 0)
            return false;
        bytes.remove_prefix(got);
    }
}

// The file's identity when it holds exactly `bytes`: the bytes compared are those of the file the
// descriptor opened, and its identity is taken from that descriptor.
std::optional<struct stat> HolderOf(const std::filesystem::path& file, std::string_view bytes) {
    // Not blocked by a pipe put in the file's place: only a plain file can hold the bytes.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    bool holds = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                 static_cast<std::size_t>(info.st_size) == bytes.size() && ReadsAs(fd, bytes);
    ::close(fd);
    return holds ? std::optional<struct stat>(info) : std::nullopt;
}

bool Runs(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

bool IsStale(const std::filesystem::path& file) {
    std::string name = file.filename().string();
    if (name.ends_with(OldSuffix))
        return true;
    std::optional<pid_t> writer = TempWriter(name);
    return writer && !Runs(*writer);
}

}  // namespace

std::size_t AtomicFileSet::SweepStale(const std::filesystem::path& dir) {
    std::size_t removed = 0;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec); !ec && it != std::filesystem::end(it);
         it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError) && !it->is_symlink(typeError) && IsStale(it->path()) &&
            ::unlink(it->path().c_str()) == 0)
            ++removed;
    }
    return removed;
}

AtomicFileSet::~AtomicFileSet() {
    for (const Pending& entry : pending_)
        if (!entry.temp.empty())
            ::unlink(entry.temp.c_str());
}

std::filesystem::path AtomicFileSet::WriteTemp(const std::filesystem::path& file, std::string_view bytes) {
    TempFile temp = CreateTemp(file);
    WriteAll(temp.Fd(), bytes, file);
    if (::fsync(temp.Fd()) != 0)
        Fail(file, "fsync", errno);
    return temp.CloseAndKeep(file);
}

void AtomicFileSet::Add(const std::filesystem::path& file, std::string_view bytes) {
    pending_.push_back({file, WriteTemp(file, bytes), std::nullopt});
}

void AtomicFileSet::AddUnlessHeld(const std::filesystem::path& file, std::string_view bytes) {
    // Whether the name still leads to the file that was read is asked at the commit, under its
    // lock (WriteReplacedHeld): a rename between the read and then gets the file written.
    if (std::optional<struct stat> held = HolderOf(file, bytes))
        pending_.push_back({file, {}, Held{held->st_dev, held->st_ino, std::string(bytes)}});
    else
        Add(file, bytes);
}

// Under the commit lock: a held file that another commit replaced since it was read is written
// after all, so that the set's files all stand as of this commit.
void AtomicFileSet::WriteReplacedHeld() {
    for (Pending& entry : pending_) {
        if (!entry.held)
            continue;
        struct stat now {};
        if (::stat(entry.file.c_str(), &now) != 0 || now.st_dev != entry.held->device || now.st_ino != entry.held->inode)
            entry.temp = WriteTemp(entry.file, entry.held->bytes);
        entry.held.reset();
    }
}

void AtomicFileSet::Commit() {
    std::lock_guard lock(CommitMutex());
    WriteReplacedHeld();
    std::vector<Pending> pending = std::exchange(pending_, {});
    std::erase_if(pending, [](const Pending& entry) { return entry.temp.empty(); });
    // A rename that drops an old file's last link frees its blocks, which takes milliseconds on
    // some disks and would widen the instant in which a crash leaves the set part old, part new;
    // so the old files stay linked until every rename ran.
    std::vector<std::filesystem::path> oldFiles;
    for (const Pending& entry : pending)
        if (auto link = LinkOldFile(entry.file))
            oldFiles.push_back(std::move(*link));
    std::size_t renamed = 0;
    while (renamed < pending.size() &&
           std::rename(pending[renamed].temp.c_str(), pending[renamed].file.c_str()) == 0)
        ++renamed;
    int error = errno;
    for (const auto& file : oldFiles)
        ::unlink(file.c_str());
    if (renamed == pending.size()) {
        std::vector<std::filesystem::path> files;
        for (const Pending& entry : pending)
            files.push_back(entry.file);
        SyncFolders(files);
        return;
    }
    for (std::size_t i = renamed; i < pending.size(); ++i)
        ::unlink(pending[i].temp.c_str());
    Fail(pending[renamed].file, "rename", error);
}

}  // namespace Pellagon::Platform

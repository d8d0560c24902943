/*
 * Writes one file as an AtomicFileSet with a single member, reads a file through its descriptor,
 * and moves a damaged file out of the way under a numbered name. Write throws on failure, Read
 * gives nullopt and SetAside reports through its error code.
 */
#include "platform/AtomicFile.h"

#include "platform/AtomicFileSet.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace Pellagon::Platform {

void AtomicFile::Write(const std::filesystem::path& file, std::string_view bytes) {
    AtomicFileSet set;
    // Add writes and flushes the temporary; the old file is replaced only in Commit.
    set.Add(file, bytes);
    set.Commit();
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    // The size is only a hint: files under /proc say 0 and are read to their end all the same.
    struct stat info {};
    // A 100-byte file gets a chunk of 101: the first read takes 100 bytes, the second returns 0
    // and ends the loop.
    std::size_t chunk = ::fstat(fd, &info) == 0 && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : 4096;
    std::string content;
    for (;;) {
        std::size_t had = content.size();
        content.resize(had + chunk);
        ssize_t n = ::read(fd, content.data() + had, chunk);
        if (n < 0 && errno == EINTR) {
            // A signal interrupted the read, so the space just added is taken back; left in, its
            // zero bytes would count as content.
            content.resize(had);
            continue;
        }
        content.resize(had + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
        if (n <= 0) {
            ::close(fd);
            // A read error discards what was gathered, so a partial file is never returned.
            return n == 0 ? std::optional<std::string>(std::move(content)) : std::nullopt;
        }
    }
}

std::filesystem::path AtomicFile::SetAside(const std::filesystem::path& file, std::error_code& error) {
    std::filesystem::path aside;
    for (int n = 1;; ++n) {
        aside = file;
        aside += std::string(DamagedSuffix) + std::to_string(n);
        // With ".damaged-1" taken, 2 is tried next. A failed check also ends the loop, with error
        // set, and the rename is then skipped.
        if (!std::filesystem::exists(aside, error))
            break;
    }
    if (!error)
        std::filesystem::rename(file, aside, error);
    return aside;
}

}  // namespace Pellagon::Platform

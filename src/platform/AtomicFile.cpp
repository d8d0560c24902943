#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>

namespace Pellagon::Platform {
namespace {

std::mutex& WriteMutex() {
    static std::mutex mutex;
    return mutex;
}

[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view what) {
    throw std::runtime_error("cannot write " + file.string() + ": " + std::string(what) + ": " +
                             std::strerror(errno));
}

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& file) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            Fail(file, "write");
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

}  // namespace

void AtomicFile::Write(const std::filesystem::path& file, std::string_view bytes) {
    std::lock_guard lock(WriteMutex());
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);

    std::filesystem::path temp = file;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        Fail(file, "open");
    try {
        WriteAll(fd, bytes, file);
        if (::fsync(fd) != 0)
            Fail(file, "fsync");
    } catch (...) {
        ::close(fd);
        std::filesystem::remove(temp, ec);
        throw;
    }
    if (::close(fd) != 0) {
        std::filesystem::remove(temp, ec);
        Fail(file, "close");
    }
    if (std::rename(temp.c_str(), file.c_str()) != 0) {
        std::filesystem::remove(temp, ec);
        Fail(file, "rename");
    }
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return content.str();
}

}  // namespace Pellagon::Platform

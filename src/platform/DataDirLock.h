#pragma once

#include <filesystem>

namespace Pellagon::Platform {

// The game's claim on its data folder for the whole run: an exclusive advisory lock on a file in
// the folder, so that a second game started on the same folder is refused instead of saving beside
// the first one.
class DataDirLock {
public:
    // Creates the folder when missing, takes the lock, checks that a new file can be written in
    // the folder and sweeps the temporaries that dead processes left in it (logged with their
    // count). Throws std::runtime_error naming the folder when any of that fails; a lock file that
    // is a folder or a link is refused.
    explicit DataDirLock(const std::filesystem::path& dir);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace Pellagon::Platform

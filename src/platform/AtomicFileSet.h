#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Pellagon::Platform {

// Files written as one set. Add writes and flushes each under a temporary name of its own beside
// its target (unique across threads and processes, so two writers never share one); Commit then
// renames them over their targets in the order added, under the one lock of every write in this
// process. A crash before Commit leaves every target as it was; only the instant of the renames
// can leave some renamed and some not. Temporaries never committed are removed with the set.
class AtomicFileSet {
public:
    AtomicFileSet() = default;
    ~AtomicFileSet();
    AtomicFileSet(const AtomicFileSet&) = delete;
    AtomicFileSet& operator=(const AtomicFileSet&) = delete;

    // Throws std::runtime_error naming the file when it cannot be written; no target changes.
    void Add(const std::filesystem::path& file, std::string_view bytes);

    // Leaves the file as it is when it already holds exactly these bytes and no commit replaces it
    // before this set's; otherwise the same as Add, the write then made at the commit if needed.
    void AddUnlessHeld(const std::filesystem::path& file, std::string_view bytes);

    // Throws std::runtime_error naming the file whose rename failed; those before it are renamed,
    // it and those after it keep their old contents.
    void Commit();

    bool Empty() const { return pending_.empty(); }

    // Removes, anywhere under `dir`, the temporaries of processes that no longer run and the
    // ".old" links of commits they did not finish; a running process's temporaries stay. Only
    // for a folder this process holds (DataDirLock), where no other game commits. Gives the
    // number removed.
    static std::size_t SweepStale(const std::filesystem::path& dir);

private:
    // The file as it was found to hold the set's bytes (an entry without a temporary).
    struct Held {
        dev_t device = 0;
        ino_t inode = 0;
        std::string bytes;
    };
    struct Pending {
        std::filesystem::path file;
        std::filesystem::path temp;
        std::optional<Held> held;
    };
    static std::filesystem::path WriteTemp(const std::filesystem::path& file, std::string_view bytes);
    void WriteReplacedHeld();
    std::vector<Pending> pending_;
};

}  // namespace Pellagon::Platform

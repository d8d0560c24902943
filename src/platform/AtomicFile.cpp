#include "platform/AtomicFile.h"

#include "platform/AtomicFileSet.h"

#include <fstream>
#include <sstream>

namespace Pellagon::Platform {

void AtomicFile::Write(const std::filesystem::path& file, std::string_view bytes) {
    AtomicFileSet set;
    set.Add(file, bytes);
    set.Commit();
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

std::filesystem::path AtomicFile::SetAside(const std::filesystem::path& file, std::error_code& error) {
    std::filesystem::path aside;
    for (int n = 1;; ++n) {
        aside = file;
        aside += std::string(DamagedSuffix) + std::to_string(n);
        if (!std::filesystem::exists(aside, error))
            break;
    }
    if (!error)
        std::filesystem::rename(file, aside, error);
    return aside;
}

}  // namespace Pellagon::Platform

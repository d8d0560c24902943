#include "platform/Resources.h"

#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace Pellagon::Platform {
namespace {

constexpr std::array<std::string_view, 4> kExtensions{"", ".csv", ".txt", ".json"};

// Resolves a resource name to a path inside the resources folder, refusing anything outside it.
std::optional<std::filesystem::path> Resolve(std::string_view name) {
    std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
    if (relative.empty() || relative.is_absolute())
        return std::nullopt;
    auto first = *relative.begin();
    if (first == "..")
        return std::nullopt;
    return AppPaths::ResourcesDir() / relative;
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view name) {
    auto base = Resolve(name);
    if (!base)
        return std::nullopt;
    std::error_code ec;
    for (std::string_view ext : kExtensions) {
        std::filesystem::path candidate = *base;
        candidate += std::string(ext);
        if (std::filesystem::is_regular_file(candidate, ec))
            return AtomicFile::Read(candidate);
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> Resources::List(std::string_view folder) {
    auto dir = Resolve(folder.empty() ? "." : folder);
    std::error_code ec;
    if (!dir || !std::filesystem::is_directory(*dir, ec))
        return std::nullopt;
    std::vector<std::string> names;
    std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
    for (const auto& entry : std::filesystem::directory_iterator(*dir, ec))
        if (entry.is_regular_file())
            names.push_back(prefix + entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Pellagon::Platform

#pragma once

#include "foundation/util/hollin/CodecUtils.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Hollin {

// File helpers. Writes replace the file whole (a temporary file renamed over it), so a crash never
// leaves half a file. Reads log their failure and give nullopt.
class FileUtils {
public:
    static void CreateDirectory(const std::filesystem::path& path);
    static void CreateFile(const std::filesystem::path& path);
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
    static std::optional<Bytes> ReadFileBytes(const std::filesystem::path& path);
    static void WriteFile(const std::filesystem::path& path, std::string_view text);
    static void WriteFileBytes(const std::filesystem::path& path, const Bytes& bytes);
    static void ReplaceFileContent(const std::filesystem::path& path, std::string_view source, std::string_view target);
};

}  // namespace Hollin

/*
 * Reads files whole into memory and writes them whole through AtomicFile. The two directions fail
 * differently: a read logs the reason and gives nullopt, while a write or a folder that cannot be
 * made throws. ReplaceFileContent is a read followed by a write, so it can end in either way.
 */
#include "foundation/util/hollin/FileUtils.h"

#include "foundation/core/BaseDebug.h"
#include "foundation/util/hollin/HollinTexts.h"
#include "platform/AtomicFile.h"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>

namespace Hollin {
namespace {

using Pellagon::Platform::AtomicFile;

// The whole file, or an exception naming the path.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open the file");
    // The extra parentheses around the first iterator keep this from being parsed as the
    // declaration of a function.
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw std::runtime_error("cannot read the file");
    return content;
}

template <class Result>
std::optional<Result> Read(const std::filesystem::path& path, std::string_view failedText) {
    try {
        std::string content = ReadAll(path);
        // Built from a pair of iterators so that one body serves both std::string and Bytes. An
        // empty file gives an empty value, not nullopt.
        return Result(content.begin(), content.end());
    } catch (const std::exception& e) {
        Pellagon::BaseDebug::LogError(
            fmt::format("{}{}{}{}", failedText, path.string(), HollinTexts::FailureReason, e.what()));
        return std::nullopt;
    }
}

}  // namespace

void FileUtils::CreateDirectory(const std::filesystem::path& path) { std::filesystem::create_directories(path); }

void FileUtils::CreateFile(const std::filesystem::path& path) {
    // An existing file keeps its content; without this check the write would empty it.
    if (!std::filesystem::exists(path))
        AtomicFile::Write(path, "");
}

std::optional<std::string> FileUtils::ReadFile(const std::filesystem::path& path) {
    return Read<std::string>(path, HollinTexts::ReadFileFailed);
}

std::optional<Bytes> FileUtils::ReadFileBytes(const std::filesystem::path& path) {
    return Read<Bytes>(path, HollinTexts::ReadFileBytesFailed);
}

void FileUtils::WriteFile(const std::filesystem::path& path, std::string_view text) { AtomicFile::Write(path, text); }

void FileUtils::WriteFileBytes(const std::filesystem::path& path, const Bytes& bytes) {
    AtomicFile::Write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void FileUtils::ReplaceFileContent(const std::filesystem::path& path, std::string_view source,
                                   std::string_view target) {
    auto content = ReadFile(path);
    // ReadFile has logged the failure already; going on would have no content to write back.
    if (!content)
        return;
    // An empty source matches at every position, so the loop would insert the target without end;
    // the file is then written back unchanged.
    if (!source.empty()) {
        // The search resumes behind the inserted target, so a target that contains the source is
        // not replaced again: "a" to "aa" turns "aXa" into "aaXaa" and stops.
        for (auto at = content->find(source); at != std::string::npos; at = content->find(source, at + target.size()))
            content->replace(at, source.size(), target);
    }
    WriteFile(path, *content);
}

}  // namespace Hollin

#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Pellagon::Platform {

// The length of a sound file read from its headers, for the null backend, which decodes nothing.
class ClipLength {
public:
    // Seconds of a WAV or Ogg Vorbis file; nullopt, with the reason in `error`, for anything else
    // or a damaged file.
    static std::optional<double> OfFile(const std::filesystem::path& file, std::string& error);
};

}  // namespace Pellagon::Platform

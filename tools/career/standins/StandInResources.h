#pragma once

#include <filesystem>

namespace Pellagon::Testing {

// A resources folder of links made afresh at folder: the game's screens, rows, sprites and every
// other resource (configuration, localisation, settings) in the shell's bare test frame, which
// opens no screen by itself. The caller removes it.
std::filesystem::path LinkStandInResources(const std::filesystem::path& folder);

}  // namespace Pellagon::Testing

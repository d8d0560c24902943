#pragma once

#include <filesystem>

namespace Pellagon::Testing {

// A resources folder of links made afresh at folder: the stand-in templates beside the shell's test
// frame, then the game's own screens that have no stand-in, with the game's rows, sprites and every
// other resource (configuration, localisation, settings). The caller removes it.
std::filesystem::path LinkStandInResources(const std::filesystem::path& folder);

}  // namespace Pellagon::Testing

#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Pellagon::Gallery {

// What the gallery saw of one screen over its states.
struct ScreenReport {
    std::string screen;
    int states = 0;
    std::vector<std::string> errors;    // logged errors, exceptions and failed states
    std::vector<std::string> warnings;
    std::vector<std::string> clippedTexts;
    std::vector<std::string> smallButtons;
    std::vector<std::string> outsideSafeArea;
    std::vector<std::string> pictures;  // file names in the output folder, one per state

    int Findings() const;
};

struct GalleryOptions {
    std::filesystem::path out;
    std::optional<std::string> screen;  // only this screen's states; none: every state
};

// Opens every state of the registry (or of one screen) on one stage, writes a PNG per state and
// index.html into the output folder, and prints one line per finding and per screen. Exit status 0
// when nothing was found, 1 on any finding or on a registered screen without a state, 2 for a
// screen the registry does not know.
int RunGallery(const GalleryOptions& options, std::ostream& out);

}  // namespace Pellagon::Gallery

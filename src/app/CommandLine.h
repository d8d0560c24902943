#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace Pellagon {

// The executable's command line:
//   pellagon [--headless] [--screenshot FILE] [--frames N] [--data-dir DIR] [--test-game [AWAY HOME]]
// A flag's value follows it or its '=' sign; the two club codes belong to the test game.
struct CommandLine {
    static constexpr const char* Usage = 
        "usage: pellagon [--headless] [--screenshot FILE] [--frames N] [--data-dir DIR] [--test-game [AWAY HOME]]\n";

    bool headless = false;                         // no window even where a display is present
    std::optional<std::filesystem::path> screenshot;  // where the last frame is saved as PNG
    std::optional<std::uint64_t> frames;          // a positive whole number; none runs until done
    std::optional<std::filesystem::path> dataDir;  // a non-empty path
    bool testGame = false;                         // plays one game between two clubs instead of the career
    std::string away = "NYY";                      // two top-league clubs
    std::string home = "LAD";

    // A wrong argument prints what is wrong with it, naming the flag and the value, then the
    // usage, and exits with status 2.
    static CommandLine Parse(std::span<char* const> args);
};

}  // namespace Pellagon

/*
 * Reads the arguments in one pass into a CommandLine that starts from its default values, so what
 * is not given keeps its default. Words without a leading "--" are gathered as club codes and
 * judged only after the loop, which lets them stand before or after --test-game. Whatever cannot
 * be read ends the process through Refuse, so a caller of Parse gets back a complete result or
 * nothing.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

namespace Pellagon {
namespace {

[[noreturn]] void Refuse(std::string_view problem) {
    std::cerr << problem << '\n' << CommandLine::Usage;
    std::exit(2);
}

std::uint64_t PositiveWholeNumber(std::string_view flag, std::string_view value) {
    std::uint64_t number = 0;
    // from_chars stops at the first character it cannot use and reports no error, so "12x" would
    // pass as 12 without this check. A number too large for 64 bits has digits only and is caught
    // by the error code instead.
    bool digitsOnly = !value.empty() && value.find_first_not_of("0123456789") == std::string_view::npos;
    if (!digitsOnly || std::from_chars(value.data(), value.data() + value.size(), number).ec != std::errc{} ||
        number == 0)
        Refuse(fmt::format("{} takes a positive whole number, not '{}'", flag, value));
    return number;
}

std::filesystem::path NonEmptyPath(std::string_view flag, std::string_view value, std::string_view what) {
    if (value.empty())
        Refuse(fmt::format("{} takes a {}, not an empty text", flag, what));
    return std::filesystem::path(value);
}

}  // namespace

CommandLine CommandLine::Parse(std::span<char* const> args) {
    CommandLine line;
    std::vector<std::string_view> clubs;
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg == "--headless" || arg == "--test-game") {
            (arg == "--headless" ? line.headless : line.testGame) = true;
            continue;
        }
        if (!arg.starts_with("--")) {
            clubs.push_back(arg);
            continue;
        }
        std::size_t equals = arg.find('=');
        std::string_view flag = arg.substr(0, equals);
        if (flag != "--frames" && flag != "--data-dir" && flag != "--screenshot")
            Refuse(fmt::format("unknown argument: {}", arg));
        std::string_view value;
        // "--frames=" gives an empty value, refused further down. In "--frames --headless" the
        // next flag is not taken as the value.
        if (equals != std::string_view::npos)
            value = arg.substr(equals + 1);
        else if (i + 1 < args.size() && !std::string_view(args[i + 1]).starts_with("--"))
            value = args[++i];
        else
            Refuse(fmt::format("{} needs a value", flag));
        if (flag == "--frames")
            line.frames = PositiveWholeNumber(flag, value);
        else if (flag == "--screenshot")
            line.screenshot = NonEmptyPath(flag, value, "file");
        else
            line.dataDir = NonEmptyPath(flag, value, "folder");
    }
    if (!clubs.empty() && !line.testGame)
        Refuse("club codes are for the test game: give --test-game first");
    if (clubs.size() == 2) {
        line.away = clubs[0];
        line.home = clubs[1];
    } else if (!clubs.empty()) {
        Refuse("give the codes of two clubs, the away club first");
    }
    return line;
}

}  // namespace Pellagon

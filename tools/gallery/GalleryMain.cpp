// The screen gallery: every registered screen in its main states, a picture each and what keeps
// it from reading well.
//   pellagon_gallery [--out DIR] [--screen ID]
// Exits 0 when nothing was found, 1 on any finding, 2 for a wrong command line or screen id.
#include <fmt/format.h>

#include <cstdlib>
#include <iostream>
#include <span>
#include <string_view>

#include "Gallery.h"
#include "GalleryTexts.h"

int main(int argc, char** argv) {
    using namespace Pellagon::Gallery;
    GalleryOptions options;
    options.out = std::filesystem::path(GalleryTexts::DefaultOut);
    std::span<char* const> args(argv + 1, static_cast<std::size_t>(argc - 1));
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if ((arg == "--out" || arg == "--screen") && i + 1 < args.size() && *args[i + 1] != '\0') {
            if (arg == "--out")
                options.out = args[++i];
            else
                options.screen = args[++i];
            continue;
        }
        std::cerr << fmt::format(GalleryTexts::UnexpectedArgument, arg) << GalleryTexts::Usage;
        return 2;
    }
    try {
        return RunGallery(options, std::cout);
    } catch (const std::exception& error) {
        std::cerr << "pellagon_gallery: " << error.what() << '\n';
        return 1;
    }
}

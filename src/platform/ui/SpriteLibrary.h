#pragma once

#include "platform/TextKeyed.h"
#include "platform/ui/Bitmap.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Pellagon::Platform::UI {

struct Sprite {
    std::string name;
    Bitmap bitmap;
    // Pixels of each edge that a sliced image keeps unscaled: left, bottom, right, top.
    int border[4] = {0, 0, 0, 0};
    bool placeholder = false;
};

// The UI's sprites by name ("Common/button"): resources/ui/sprites/<name>.png, where a folder is
// an atlas loaded whole on its first use; else a placeholder drawn from the style table
// (resources/ui/sprites/styles.json: name rules to a shape, a colour and a glyph or label); else
// none, for the caller to report. What is loaded is kept for the life of the app.
class SpriteLibrary {
public:
    static SpriteLibrary& Instance();

    const Sprite* Find(std::string_view name);
    // Whether the folder is an atlas: it exists, or a style rule draws names under it.
    bool HasFolder(std::string_view folder);
    // Drawn for a sprite that neither a file nor a style gives.
    const Sprite& DefaultPlaceholder();
    // Forgets everything loaded (the resources folder changed).
    void Reset();

private:
    struct Style {
        std::string match;  // '*' matches any run of characters
        std::string shape = "rect";  // rect, rounded, circle, frame
        Color color{0.5f, 0.5f, 0.5f, 1};
        std::string glyph;
        bool label = false;
        int width = 64, height = 64;
        std::optional<std::vector<int>> border;
    };

    SpriteLibrary() = default;
    void LoadFolder(std::string_view folder);
    void LoadStyles();
    const Sprite* FromStyle(std::string_view name);
    Sprite Draw(const Style& style, const std::string& name) const;
    static void WarnOfMissingGlyphs(const Style& style);
    static bool Matches(std::string_view pattern, std::string_view name);

    // Found by name on every draw and icon, without a copy of the name; nothing walks them.
    TextMap<Sprite> sprites_;
    TextSet foldersLoaded_;
    std::vector<Style> styles_;
    bool stylesLoaded_ = false;
    std::optional<Sprite> default_;
};

}  // namespace Pellagon::Platform::UI

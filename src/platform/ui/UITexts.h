/*
 * Keeps the toolkit's messages and labels in one place as compile-time constants. Texts with
 * braces are fmt patterns: the caller must pass arguments in the order and of the kind the
 * placeholders expect, so changing a placeholder means changing its callers.
 */
#pragma once

#include <string_view>

namespace Pellagon::Platform::UI {

// The UI toolkit's fixed texts: log messages and usage lines.
struct UITexts {
    static constexpr std::string_view FontInitFailed = "UI: the font engine did not start";
    static constexpr std::string_view FontMissing = "UI: font file not found";
    static constexpr std::string_view FontOpenFailed = "UI: font file cannot be opened";
    static constexpr std::string_view NoFont = "UI: no font found; texts are not drawn";
    static constexpr std::string_view SpriteMissing = "UI: sprite not found, drawn as the default placeholder";
    static constexpr std::string_view SpriteUnreadable = "UI: sprite file cannot be read";
    static constexpr std::string_view ListIndexOutOfRange = "list {}: {} item {} is out of range (0 to {})";
    static constexpr std::string_view ListBadCount = "list {}: {} {} items: a count cannot be negative";
    static constexpr std::string_view ListWithoutTemplate = "list {}: no row template; it shows no rows";
    static constexpr std::string_view ClippedText = "clipped text";
    static constexpr std::string_view SmallButton = "small button";
    static constexpr std::string_view OutsideSafeArea = "outside the safe area";
    // Rounds to whole pixels: 120.4 by 48 gives "120x48". The arguments must be floating-point.
    static constexpr std::string_view RectSize = "{:.0f}x{:.0f}";
    static constexpr std::string_view ClippedTextDetail = "\"{}\" needs {:.0f} more wide and {:.0f} more tall than its {}";
    // Numbered placeholders let the one minimum appear twice: 44.0 gives "44x44". The hit area
    // comes in as ready text.
    static constexpr std::string_view SmallButtonDetail = "hit area {0}, at least {1:.0f}x{1:.0f} wanted";
    // Takes x, y and a size for the drawn area, then the same for the safe area; each size is one
    // argument.
    static constexpr std::string_view OutsideSafeAreaDetail =
        "drawn at ({:.0f}, {:.0f}) size {}, the safe area is ({:.0f}, {:.0f}) size {}";
    static constexpr std::string_view StylesInvalid = "UI: the sprite style table is not valid";
    static constexpr std::string_view StyleGlyphMissing = "UI: no font draws the glyph of the sprite style";
};

}  // namespace Pellagon::Platform::UI

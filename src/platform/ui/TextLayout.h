#pragma once

#include "platform/ui/Bitmap.h"
#include "platform/ui/LayoutGroup.h"

#include <string>

namespace Pellagon::Platform::UI {

// How a text is set, in target pixels.
struct TextSettings {
    std::string text;
    bool richText = true;
    int pixelSize = 14;
    float pixelsPerUnit = 1;  // for the sizes of size tags, given in units
    float maxWidth = 0;  // wraps at this width when above 0
    TextAnchor alignment = TextAnchor::UpperLeft;
    int outline = 0;
    Color outlineColor{0, 0, 0, 1};
    float lineSpacing = 1;
    friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

// Sets a text in lines: rich tags (<b>, <color=#rrggbb[aa]>, <size=n>; anything else stays text),
// the fallback face for characters the main one lacks, wrapping at spaces and between CJK
// characters, explicit line breaks. The result is drawn on transparent pixels, white where no
// colour tag says otherwise, lines aligned within the widest; the label tints it when drawn.
class TextLayout {
public:
    struct Result {
        Bitmap bitmap;  // empty when nothing is drawn
        float width = 0;
        float height = 0;
    };
    static Result Measure(const TextSettings& settings);
    static Result Render(const TextSettings& settings);
    // The text without its rich tags.
    static std::string StripTags(const std::string& text);
};

}  // namespace Pellagon::Platform::UI

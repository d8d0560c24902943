#pragma once

namespace Pellagon {

// A rectangle on the screen, in pixels from the top-left corner.
struct ScreenRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const ScreenRect&) const = default;
};

}  // namespace Pellagon

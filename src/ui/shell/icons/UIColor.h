#pragma once

#include "platform/Color.h"

#include <array>
#include <optional>

namespace Pellagon {

// The colour of each item quality, 0 to 6.
class UIColor {
public:
    // A quality outside 0..6 gives the nearest end's colour.
    static Platform::Color GetColor(int quality);

private:
    // Parsed on first use; a text that does not parse is white.
    static inline std::optional<std::array<Platform::Color, 7>> colorList;
};

}  // namespace Pellagon

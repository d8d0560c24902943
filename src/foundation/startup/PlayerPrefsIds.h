#pragma once

#include <string_view>

namespace Pellagon {

// The key names of the device's settings store.
struct PlayerPrefsIds {
    static constexpr std::string_view Language = "language";  // the chosen language code
    static constexpr std::string_view UserId = "uuid";        // the device's user id
};

}  // namespace Pellagon

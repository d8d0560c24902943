#pragma once

#include <string>
#include <string_view>

namespace Pellagon {

// What every screen calls to show texts. Headless, a tip is written to the engine log instead of
// a toast; the screens' toast arrives with the widget toolkit.
class UIUtil {
public:
    // The key's text in the language in use (the key itself when it has none; "" for a blank key).
    static std::string Local(std::string_view key);
    // Shows a short toast and records it in the crash report's trail.
    static void ShowTip(std::string_view text);
};

}  // namespace Pellagon

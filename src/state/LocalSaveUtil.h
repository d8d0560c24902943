#pragma once

#include <string_view>

namespace Pellagon {

// Small flags and counters in the device's key-value settings store: a true flag is kept as a
// fixed marker text, integers as integers; a missing key reads as the default.
class LocalSaveUtil {
public:
    static void SaveBool(std::string_view key, bool value);
    static bool LoadBool(std::string_view key, bool fallback = false);
    static void SaveInt(std::string_view key, int value);
    static int LoadInt(std::string_view key, int fallback = 0);
};

}  // namespace Pellagon

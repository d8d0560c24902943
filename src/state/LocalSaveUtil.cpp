/*
 * Wraps the platform Settings store, writing flags as text and counters as integers.
 */
#include "state/LocalSaveUtil.h"

#include "platform/Settings.h"
#include "state/StateTexts.h"

namespace Pellagon {

using Platform::Settings;

void LocalSaveUtil::SaveBool(std::string_view key, bool value) {
    Settings::SetString(key, value ? StateTexts::TrueFlagText : std::string_view{});
}

bool LocalSaveUtil::LoadBool(std::string_view key, bool fallback) {
    // The fallback answers only for a key that was not stored; a stored text other than the marker
    // reads as false.
    if (!Settings::HasKey(key))
        return fallback;
    return Settings::GetString(key) == StateTexts::TrueFlagText;
}

void LocalSaveUtil::SaveInt(std::string_view key, int value) { Settings::SetInt(key, value); }

int LocalSaveUtil::LoadInt(std::string_view key, int fallback) { return Settings::GetInt(key, fallback); }

}  // namespace Pellagon

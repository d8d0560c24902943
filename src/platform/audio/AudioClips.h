#pragma once

#include "platform/audio/AudioClip.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Pellagon::Platform {

// Sound clips by path under resources/audio, without extension ("Sounds/click"): a WAV or OGG
// file; without one, a placeholder that resources/audio/sounds.json names (a short tone, or
// silence when the entry gives no tone); else none. Missing and unreadable files are logged with
// their path.
class AudioClips {
public:
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
    // Every clip directly in a folder ("Sounds/"), from files and placeholders, in name order.
    static std::vector<std::shared_ptr<const AudioClip>> LoadAll(std::string_view folder);
};

}  // namespace Pellagon::Platform

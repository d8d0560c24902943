#pragma once

#include "foundation/startup/ResManager.h"
#include "platform/audio/AudioClip.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Pellagon {

using AudioClipRef = std::shared_ptr<const Platform::AudioClip>;

// Sound clips through the resource manager, by path under resources/audio.
template <>
struct ResourceLoader<AudioClipRef> {
    static std::optional<AudioClipRef> Load(std::string_view path);
    // An empty list for a missing folder, as for an empty one.
    static std::optional<std::vector<AudioClipRef>> LoadAll(std::string_view folder);
};

}  // namespace Pellagon

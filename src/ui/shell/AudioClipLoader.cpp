/*
 * Adapts the platform's clip loading to the optional-based interface of the resource manager.
 */
#include "ui/shell/AudioClipLoader.h"

#include "platform/audio/AudioClips.h"

namespace Pellagon {

std::optional<AudioClipRef> ResourceLoader<AudioClipRef>::Load(std::string_view path) {
    AudioClipRef clip = Platform::AudioClips::Load(path);
    // A null clip becomes an empty optional, so a caller need test only the optional.
    return clip ? std::optional<AudioClipRef>(std::move(clip)) : std::nullopt;
}

std::optional<std::vector<AudioClipRef>> ResourceLoader<AudioClipRef>::LoadAll(std::string_view folder) {
    return Platform::AudioClips::LoadAll(folder);
}

}  // namespace Pellagon

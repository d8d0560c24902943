/*
 * Stores what a loaded clip consists of, sharing ownership of its samples; a path without a slash
 * is its own name.
 */
#include "platform/audio/AudioClip.h"

namespace Pellagon::Platform {

AudioClip::AudioClip(std::string path, double seconds, std::shared_ptr<Mix_Chunk> samples)
    : path_(std::move(path)), seconds_(seconds), samples_(std::move(samples)) {}

std::string AudioClip::Name() const {
    auto slash = path_.find_last_of('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

}  // namespace Pellagon::Platform

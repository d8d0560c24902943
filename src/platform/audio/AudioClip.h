#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

namespace Pellagon::Platform {

// A sound ready to play: its path under resources/audio without extension ("Sounds/click"), its
// length, and, when the mixer is open, its samples.
class AudioClip {
public:
    AudioClip(std::string path, double seconds, std::shared_ptr<Mix_Chunk> samples = nullptr);

    const std::string& Path() const { return path_; }
    // The last part of the path ("click"): what the game keys its clips by.
    std::string Name() const;
    double Length() const { return seconds_; }
    Mix_Chunk* Samples() const { return samples_.get(); }

private:
    std::string path_;
    double seconds_;
    std::shared_ptr<Mix_Chunk> samples_;
};

}  // namespace Pellagon::Platform

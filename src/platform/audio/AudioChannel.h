#pragma once

#include "platform/Scene.h"
#include "platform/audio/AudioClip.h"
#include "platform/tween/Tweener.h"

#include <cstdint>
#include <memory>

namespace Pellagon::Platform {

// A channel that plays one clip at a time on its object: clip, volume, loop, play, stop and
// whether it plays. On the mixer each channel has a chunk channel of its own; on the null
// backend it keeps the same state, and a clip played once ends after its length of (unscaled)
// frame time. It stops when its object is deactivated or destroyed.
class AudioChannel : public Component {
public:
    ~AudioChannel() override;

    // A new clip stops the old one.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    // 0 to 1; applies at once to what plays.
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    // Takes effect from the next Play.
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }

    // From the start of the clip; nothing without one.
    void Play();
    void Stop();
    bool IsPlaying() const;

    // A tween of the volume, registered under the channel.
    Tweener TweenVolume(float end, float seconds);

    void Awake() override;
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    bool OnMixer() const;

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    int mixerChannel_ = -1;
    std::uint64_t deviceGeneration_ = 0;
    // The null backend's playhead.
    bool playing_ = false;
    bool playingLooped_ = false;
    double played_ = 0;
};

}  // namespace Pellagon::Platform

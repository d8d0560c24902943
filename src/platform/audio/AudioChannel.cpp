/*
 * Each channel takes one of two paths. With a live mixer channel and a clip that has samples,
 * SDL_mixer holds the playback state; otherwise a clock advanced by Update stands in for sound.
 * Awake takes the mixer channel and notes the device's generation, and the later mixer calls are
 * made only after OnMixer finds that same device still open.
 */
#include "platform/audio/AudioChannel.h"

#include "platform/Engine.h"
#include "platform/audio/AudioDevice.h"
#include "platform/tween/TweenEngine.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace Pellagon::Platform {
namespace {

// Scales 0..1 to the mixer's 0..128, so 0.5 becomes 64.
int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

void AudioChannel::Awake() {
    auto& device = AudioDevice::Instance();
    deviceGeneration_ = device.Generation();
    mixerChannel_ = device.AcquireChannel();
}

AudioChannel::~AudioChannel() {
    if (OnMixer())
        AudioDevice::IfOpen()->ReleaseChannel(mixerChannel_);
}

bool AudioChannel::OnMixer() const {
    // A device reset since Awake left this channel without one.
    auto* device = AudioDevice::IfOpen();
    // A reopened device numbers its channels from 0 again, so the number alone could point at a
    // channel that now has another owner.
    return mixerChannel_ >= 0 && device != nullptr && device->Generation() == deviceGeneration_;
}

void AudioChannel::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the clip that is already there leaves it playing.
    if (clip == clip_)
        return;
    // Stop comes first because the assignment may drop the last reference to samples the mixer is
    // still reading.
    Stop();
    clip_ = std::move(clip);
}

void AudioChannel::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (OnMixer())
        Mix_Volume(mixerChannel_, MixerVolume(volume_));
}

void AudioChannel::Play() {
    if (!clip_)
        return;
    if (OnMixer() && clip_->Samples() != nullptr) {
        Mix_Volume(mixerChannel_, MixerVolume(volume_));
        Mix_PlayChannel(mixerChannel_, clip_->Samples(), loop_ ? -1 : 0);
        return;
    }
    playing_ = true;
    // Kept apart from loop_, so a later SetLoop does not change the run in progress.
    playingLooped_ = loop_;
    played_ = 0;
}

void AudioChannel::Stop() {
    playing_ = false;
    if (OnMixer())
        Mix_HaltChannel(mixerChannel_);
}

bool AudioChannel::IsPlaying() const {
    if (OnMixer() && clip_ && clip_->Samples() != nullptr)
        return Mix_Playing(mixerChannel_) != 0 && Mix_GetChunk(mixerChannel_) == clip_->Samples();
    return playing_;
}

void AudioChannel::Update() {
    if (!playing_ || playingLooped_ || !clip_)
        return;
    played_ += Engine::Current().UnscaledDeltaTime();
    // The tolerance absorbs rounding in the summed frame times, which could otherwise keep the
    // clip playing one frame longer.
    if (played_ >= clip_->Length() - 1e-6)
        playing_ = false;
}

Tweener AudioChannel::TweenVolume(float end, float seconds) {
    return TweenEngine::Current()
        .To([this] { return volume_; }, [this](float v) { SetVolume(v); }, end, seconds)
        .SetTarget(*this);
}

}  // namespace Pellagon::Platform

/*
 * Keeps the process's one audio output in a slot filled on first use and lends out mixer channels
 * by number. The constructor picks the backend: running headless or failing to open leaves it on
 * the null one, where AcquireChannel gives -1 and ReleaseChannel does nothing. Free numbers wait
 * on a stack, which is refilled by doubling the mixer's channels when it runs dry.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/audio/AudioTexts.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <memory>

namespace Pellagon::Platform {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSize = 1024;
constexpr int kFirstMixerChannels = 16;

std::unique_ptr<AudioDevice>& Slot() {
    static std::unique_ptr<AudioDevice> device;
    return device;
}

// Lives outside the device so that it survives Reset. The first device gets 1, so a generation of
// 0 matches none.
std::uint64_t g_openings = 0;

bool RunsHeadless() { return !Engine::HasCurrent() || Engine::Current().Headless(); }

}  // namespace

AudioDevice& AudioDevice::Instance() {
    auto& device = Slot();
    // The constructor is private, so std::make_unique could not call it.
    if (!device)
        device.reset(new AudioDevice());
    return *device;
}

AudioDevice* AudioDevice::IfOpen() { return Slot().get(); }

void AudioDevice::Reset() { Slot().reset(); }

AudioDevice::AudioDevice() : generation_(++g_openings) {
    if (RunsHeadless())
        EngineLog::Info(AudioTexts::Headless);
    else if (OpenMixer())
        backend_ = Backend::Mixer;
}

bool AudioDevice::OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        EngineLog::Warning(fmt::format(fmt::runtime(AudioTexts::NoDevice), SDL_GetError()));
        return false;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kChunkSize) != 0) {
        EngineLog::Warning(fmt::format(fmt::runtime(AudioTexts::NoDevice), Mix_GetError()));
        // Undoes the successful SDL start above, because the destructor cleans up only for the
        // mixer backend.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may open with another rate or channel count than requested, so lengths are based
    // on what it reports. 44100 Hz, 2 channels and 16 bits give 176400 bytes per second.
    Mix_QuerySpec(&frequency, &format, &channels);
    bytesPerSecond_ = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    allocated_ = Mix_AllocateChannels(kFirstMixerChannels);
    // Pushed from high to low, so channel 0 is handed out first.
    for (int channel = allocated_ - 1; channel >= 0; --channel)
        free_.push_back(channel);
    EngineLog::Info(fmt::format(fmt::runtime(AudioTexts::MixerOpen), frequency, channels));
    return true;
}

AudioDevice::~AudioDevice() {
    if (backend_ != Backend::Mixer)
        return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int AudioDevice::AcquireChannel() {
    if (backend_ != Backend::Mixer)
        return -1;
    if (free_.empty()) {
        // With all 16 taken this asks for 32, pushes 31 down to 16 and hands out 16.
        int more = Mix_AllocateChannels(allocated_ * 2);
        for (int channel = more - 1; channel >= allocated_; --channel)
            free_.push_back(channel);
        allocated_ = more;
    }
    int channel = free_.back();
    free_.pop_back();
    return channel;
}

void AudioDevice::ReleaseChannel(int channel) {
    if (backend_ != Backend::Mixer || channel < 0)
        return;
    // Halted before the number goes back, so its next owner starts on a silent channel.
    Mix_HaltChannel(channel);
    free_.push_back(channel);
}

}  // namespace Pellagon::Platform

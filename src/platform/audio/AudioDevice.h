#pragma once

#include <cstdint>
#include <vector>

namespace Pellagon::Platform {

// The process's sound output, opened on first use: SDL2_mixer, whose chunk channels play every
// channel (its one music stream could not carry two pieces at once), or, when the engine runs
// headless or no device opens, the null backend, where channels keep their state and time
// without sound. The choice is logged once.
class AudioDevice {
public:
    enum class Backend { Null, Mixer };

    static AudioDevice& Instance();
    // The open device, without opening one; nullptr when none is.
    static AudioDevice* IfOpen();
    // Test seam: closes the output, so the next use chooses again. Every clip and channel made on
    // it must be gone first.
    static void Reset();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    Backend Kind() const { return backend_; }
    // Counts the openings, so a channel can tell that the device it played on is gone.
    std::uint64_t Generation() const { return generation_; }

    // A free mixer channel (allocating more when all are taken); -1 on the null backend.
    int AcquireChannel();
    void ReleaseChannel(int channel);

    // Bytes of mixer output per second of sound (0 on the null backend).
    double BytesPerSecond() const { return bytesPerSecond_; }

private:
    AudioDevice();
    bool OpenMixer();

    Backend backend_ = Backend::Null;
    std::uint64_t generation_ = 0;
    int allocated_ = 0;
    std::vector<int> free_;
    double bytesPerSecond_ = 0;
};

}  // namespace Pellagon::Platform

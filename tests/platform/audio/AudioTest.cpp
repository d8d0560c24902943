/*
 * Checks clip loading, channel playback and both audio backends through a running engine. A test
 * starts the engine, writes small sound files or relies on the fixture's sounds.json, loads clips
 * through AudioClips and plays them on an AudioChannel. Frames have a fixed length of 0.1 s, so
 * the frame on which a clip or tween ends can be worked out by hand. The log is part of the
 * checked result, so some tests clear it just before the step they look at.
 */
#include "platform/AppPaths.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/audio/AudioChannel.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioDevice.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace Pellagon::Platform {
namespace {

namespace fs = std::filesystem;

// A mono 16-bit WAV of silence.
std::string Wave(double seconds, int rate = 8000) {
    // One sample per frame of mono sound: 0.25 s at 8000 Hz gives 2000 samples, hence 4000 data
    // bytes.
    auto count = static_cast<std::uint32_t>(seconds * rate);
    std::string wave;
    // Writes the low byte first, as RIFF requires, whatever the byte order of the host.
    auto put = [&wave](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wave.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    wave += "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 bytes of "WAVE", 24 of the format chunk
    // and 8 of the data header make 36, plus the samples.
    put(36 + count * 2, 4);
    wave += "WAVEfmt ";
    // A 16-byte format chunk: PCM, one channel, sample rate, bytes per second, bytes per sample
    // frame, bits per sample.
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    wave += "data";
    put(count * 2, 4);
    wave.append(count * 2, '\0');
    return wave;
}

// The two Ogg pages the null backend reads: the Vorbis identification header, and a last page
// whose sample position gives the length.
std::string OggHeaders(std::uint32_t rate, std::uint64_t samples) {
    auto page = [](std::uint64_t position, std::string packet) {
        std::string bytes = "OggS";
        bytes += '\0';
        bytes += '\2';
        // The sample position is a 64-bit little-endian field.
        for (int i = 0; i < 8; ++i)
            bytes += static_cast<char>((position >> (8 * i)) & 0xFF);
        // Serial number, sequence number and checksum stay zero, so these pages only suit a reader
        // that does not verify the checksum.
        bytes.append(12, '\0');
        // The segment table: one length byte is enough because the 29-byte packet is below 255; an
        // empty packet gets no segment at all.
        bytes += static_cast<char>(packet.empty() ? 0 : 1);
        if (!packet.empty())
            bytes += static_cast<char>(packet.size());
        return bytes + packet;
    };
    std::string ident = "\1vorbis";
    ident.append(4, '\0');
    ident += '\2';
    for (int i = 0; i < 4; ++i)
        ident += static_cast<char>((rate >> (8 * i)) & 0xFF);
    ident.append(13, '\0');
    // The length is the last position over the rate: 88200 samples at 44100 Hz make 2 s.
    return page(0, ident) + page(samples, "");
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineLog::SetStderrEnabled(false);
        EngineLog::ClearRecent();
        AppPaths::SetResourcesDir(resources.Path());
        // The tone of Sounds/bad is a string instead of a number, which makes that one entry
        // invalid while the others stay usable.
        Write("sounds.json", R"({
            "Sounds/blip": { "tone": 880, "seconds": 0.4 },
            "Sounds/broken": { "tone": 440, "seconds": 0.2 },
            "Musics/main": { "seconds": 2 },
            "Musics/UI/win": { "seconds": 1 },
            "Sounds/bad": { "tone": "high" }
        })");
        // The device is shared by the whole process, so it is reset before and after each test;
        // the headless and mixer tests expect different backends.
        AudioDevice::Reset();
    }
    void TearDown() override {
        // The engine goes first, so its scene and channels are gone before the device they play on
        // is reset.
        engine.reset();
        AudioDevice::Reset();
        AppPaths::SetResourcesDir(std::nullopt);
        EngineLog::SetStderrEnabled(true);
    }

    void Write(const std::string& name, const std::string& bytes) {
        fs::path file = resources.Path() / "audio" / name;
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete when a
        // test loads it. Binary mode keeps the bytes unchanged.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    void StartEngine(bool headless) {
        engine.emplace(Engine::Options{.headless = headless, .fixedFrameTime = 0.1});
    }
    // Needs StartEngine first, since the optional engine is dereferenced without a check.
    AudioChannel& NewChannel() { return engine->ActiveScene().CreateObject("audio").AddComponent<AudioChannel>(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine->Frame();
    }
    // Both conditions must hold for the same line: the level at its start and the part anywhere in
    // it.
    bool Logged(const std::string& level, const std::string& part) const {
        for (const auto& line : EngineLog::RecentLines())
            if (line.starts_with(level) && line.find(part) != std::string::npos)
                return true;
        return false;
    }

    Testing::TempDir resources;
    std::optional<Engine> engine;
};

TEST_F(AudioTest, NullBackendEndsAOneShotAfterItsLengthOfFrameTime) {
    StartEngine(true);
    auto clip = AudioClips::Load("Sounds/blip");
    ASSERT_TRUE(clip);
    EXPECT_EQ(AudioDevice::Instance().Kind(), AudioDevice::Backend::Null);
    AudioChannel& once = NewChannel();
    AudioChannel& looped = NewChannel();
    once.SetClip(clip);
    looped.SetClip(clip);
    looped.SetLoop(true);
    once.Play();
    looped.Play();
    // At scaled time four frames would count for only 0.2 s and the 0.4 s clip would still be
    // playing below.
    engine->SetTimeScale(0.5f);  // sound runs on unscaled time
    // 0.3 s of 0.4 s have passed; the fourth frame reaches the end.
    Frames(3);
    EXPECT_TRUE(once.IsPlaying());
    Frames(1);
    EXPECT_FALSE(once.IsPlaying());
    Frames(10);
    EXPECT_TRUE(looped.IsPlaying());
    looped.Stop();
    EXPECT_FALSE(looped.IsPlaying());
    EXPECT_TRUE(Logged("info", "headless"));
}

TEST_F(AudioTest, ChannelStopsWhenDeactivatedOrGivenAnotherClip) {
    StartEngine(true);
    AudioChannel& channel = NewChannel();
    channel.SetClip(AudioClips::Load("Musics/main"));
    channel.Play();
    // The music lasts 2 s and no frame has run, so only the change of clip can have stopped it.
    channel.SetClip(AudioClips::Load("Sounds/blip"));
    EXPECT_FALSE(channel.IsPlaying());
    channel.Play();
    channel.Object().SetActive(false);
    // One frame is 0.1 s of a 0.4 s clip, so the stop comes from the deactivation and not from the
    // clip's end.
    Frames(1);
    EXPECT_FALSE(channel.IsPlaying());
    channel.SetVolume(1.7f);
    EXPECT_EQ(channel.Volume(), 1);
    channel.SetClip(nullptr);
    channel.Play();
    EXPECT_FALSE(channel.IsPlaying());
}

TEST_F(AudioTest, VolumeTweensUnderTheChannel) {
    StartEngine(true);
    AudioChannel& channel = NewChannel();
    channel.SetVolume(0.2f);
    channel.TweenVolume(1, 1.5f).SetEase(Ease::Linear);
    EXPECT_TRUE(engine->Tweens().IsTweening(channel));
    // 0.5 s of 1.5 s is a third of the way from 0.2 to 1, about 0.467; this sum holds only for the
    // linear ease.
    Frames(5);
    EXPECT_NEAR(channel.Volume(), 0.2f + 0.8f / 3, 1e-5);
    Frames(10);
    EXPECT_EQ(channel.Volume(), 1);
}

TEST_F(AudioTest, ClipsComeFromFilesThenPlaceholdersElseNone) {
    StartEngine(true);
    Write("Sounds/click.wav", Wave(0.25));
    // Sounds/broken also has an entry in sounds.json and Sounds/lost has none, so only the first
    // can fall back to a placeholder.
    Write("Sounds/broken.wav", "RIFF, but not really");
    Write("Sounds/lost.wav", "not a wave either");
    Write("Musics/theme.ogg", OggHeaders(44100, 88200));
    Write("Musics/noise.ogg", "OggS, and nothing more");
    // Creates the device now, so that anything it logs on creation is cleared before the log is
    // checked.
    AudioDevice::Instance();
    EngineLog::ClearRecent();
    EXPECT_FALSE(AudioClips::Load("Sounds/bad"));  // its entry is refused, once
    EXPECT_TRUE(Logged("warning", "sounds.json entry Sounds/bad"));
    struct Case {
        const char* path;
        std::optional<double> seconds;  // none: no clip
        const char* logged;             // level of the line naming the path, if any
    };
    const Case cases[] = {
        {"Sounds/click", 0.25, nullptr},
        {"Musics/theme", 2.0, nullptr},
        {"Sounds/blip", 0.4, "info"},      // a placeholder tone
        {"Musics/main", 2.0, "info"},      // placeholder silence
        {"Sounds/broken", 0.2, "error"},   // unreadable file, then its placeholder
        {"Sounds/lost", std::nullopt, "error"},
        {"Musics/noise", std::nullopt, "error"},
        {"Sounds/bad", std::nullopt, "warning"},
        {"Sounds/unknown", std::nullopt, "warning"},
        {"../outside", std::nullopt, "error"},
    };
    for (const Case& c : cases) {
        EngineLog::ClearRecent();
        auto clip = AudioClips::Load(c.path);
        ASSERT_EQ(clip != nullptr, c.seconds.has_value()) << c.path;
        if (clip) {
            EXPECT_NEAR(clip->Length(), *c.seconds, 1e-3) << c.path;
            EXPECT_EQ(clip->Path(), c.path);
        }
        // The log is searched for the last path component only, so "../outside" is looked up as
        // "outside".
        std::string name = fs::path(c.path).filename().string();
        if (c.logged)
            EXPECT_TRUE(Logged(c.logged, name)) << c.path;
        else
            EXPECT_TRUE(EngineLog::RecentLines().empty()) << c.path;
    }
}

TEST_F(AudioTest, FolderListHoldsItsFilesAndPlaceholdersByName) {
    StartEngine(true);
    Write("Musics/theme.wav", Wave(0.1));
    Write("Musics/notes.txt", "not a clip");
    std::vector<std::string> names;
    for (const auto& clip : AudioClips::LoadAll("Musics/"))
        names.push_back(clip->Name());
    // The text file is skipped, and "win" is missing because Musics/UI is a subfolder, which the
    // list does not descend into.
    EXPECT_EQ(names, (std::vector<std::string>{"main", "theme"}));
    EXPECT_TRUE(AudioClips::LoadAll("Empty").empty());
}

TEST_F(AudioTest, ShippedPlaceholdersAllMakeClips) {
    StartEngine(true);
    // Drops the temporary folder, so the lists come from the default resources instead of the
    // fixture's files.
    AppPaths::SetResourcesDir(std::nullopt);
    AudioDevice::Instance();
    EngineLog::ClearRecent();
    auto clips = AudioClips::LoadAll("Sounds/");
    auto music = AudioClips::LoadAll("Musics/");
    EXPECT_FALSE(clips.empty());
    EXPECT_FALSE(music.empty());
    for (const auto& line : EngineLog::RecentLines())
        EXPECT_TRUE(line.starts_with("info")) << line;
}

TEST_F(AudioTest, MixerPlaysAndStopsUnderTheDummyDriver) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL picks its driver from the variable set above when audio starts, so it has to be set
    // before the device is created. The dummy driver needs no sound hardware.
    StartEngine(false);
    Write("Sounds/click.wav", Wave(0.25));
    ASSERT_EQ(AudioDevice::Instance().Kind(), AudioDevice::Backend::Mixer);
    for (const char* path : {"Sounds/click", "Sounds/blip"}) {
        auto clip = AudioClips::Load(path);
        ASSERT_TRUE(clip && clip->Samples()) << path;
        AudioChannel& channel = NewChannel();
        channel.SetClip(clip);
        // A looped clip cannot run out by itself, so the check for playing does not depend on
        // timing.
        channel.SetLoop(true);
        channel.Play();
        EXPECT_TRUE(channel.IsPlaying()) << path;
        channel.Stop();
        EXPECT_FALSE(channel.IsPlaying()) << path;
    }
    EXPECT_NEAR(AudioClips::Load("Sounds/blip")->Length(), 0.4, 1e-3);
    ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace Pellagon::Platform

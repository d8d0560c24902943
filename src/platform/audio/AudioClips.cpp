/*
 * Turns clip paths into playable clips. Load and LoadAll normalise the path and refuse one that
 * climbs out of the audio folder, then pass each clip to LoadWith, which tries the files and falls
 * back to the placeholder table. The audio device decides what is built: with the mixer open a
 * clip carries decoded samples, on the null backend only a length. Clips are not cached here, so
 * loading a path twice makes two separate clips.
 */
#include "platform/audio/AudioClips.h"

#include "platform/AppPaths.h"
#include "platform/EngineLog.h"
#include "platform/Resources.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioTexts.h"
#include "platform/audio/ClipLength.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <string>

namespace Pellagon::Platform {
namespace {

namespace fs = std::filesystem;

// The order is the precedence: click.wav hides click.ogg.
constexpr std::array<std::string_view, 2> kExtensions{".wav", ".ogg"};

struct PlaceholderSound {
    double tone = 0;  // Hz; 0 for silence
    double seconds = 0;
};

// A clip path relative to the audio folder, or nullopt when it climbs out of it.
std::optional<std::string> Relative(std::string_view path) {
    // Normalising works on the text alone: "Sounds/../click" becomes "click", while "../click"
    // keeps its leading ".." and is refused.
    fs::path relative = fs::path(path).lexically_normal();
    if (relative.is_absolute() || (!relative.empty() && *relative.begin() == ".."))
        return std::nullopt;
    std::string text = relative.generic_string();
    // "Sounds/" and "Sounds" both end up as "Sounds", and "." becomes the empty text that stands
    // for the audio folder itself.
    while (!text.empty() && text.back() == '/')
        text.pop_back();
    return text == "." ? "" : text;
}

fs::path AudioDir() { return AppPaths::ResourcesDir() / AudioTexts::Folder; }

using Placeholders = std::map<std::string, PlaceholderSound>;

Placeholders ReadPlaceholders() {
    Placeholders sounds;
    std::string table = std::string(AudioTexts::Folder) + "/" + std::string(AudioTexts::PlaceholderTable);
    auto text = Resources::LoadText(table);
    if (!text)
        return sounds;
    // With exceptions turned off, a syntax error gives a discarded value, which the object check
    // below rejects just as it does an array.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        EngineLog::Error(fmt::format(fmt::runtime(AudioTexts::BadTable), table, AudioTexts::NotObject));
        return sounds;
    }
    for (const auto& [name, entry] : json.items()) {
        // An entry that is not an object yields null here and so fails the number checks below; a
        // missing tone counts as 0, which is silence.
        auto seconds = entry.is_object() ? entry.value(AudioTexts::SecondsField, nlohmann::json()) : nlohmann::json();
        auto tone = entry.is_object() ? entry.value(AudioTexts::ToneField, nlohmann::json(0)) : nlohmann::json();
        if (!seconds.is_number() || seconds.get<double>() <= 0 || !tone.is_number() || tone.get<double>() < 0) {
            EngineLog::Warning(fmt::format(fmt::runtime(AudioTexts::BadEntry), table, name, AudioTexts::BadEntryShape));
            continue;
        }
        sounds[name] = {tone.get<double>(), seconds.get<double>()};
    }
    return sounds;
}

// The placeholder table, read once per resources folder (so a bad entry is logged once).
const Placeholders& PlaceholderTable() {
    static fs::path readFrom;
    static Placeholders table;
    // Comparing the folder rather than a flag makes the table follow a change of resources folder.
    if (readFrom != AppPaths::ResourcesDir()) {
        readFrom = AppPaths::ResourcesDir();
        table = ReadPlaceholders();
    }
    return table;
}

// Ties the chunk's life to the last clip that shares it; a failed load gives a pointer that tests
// false.
std::shared_ptr<Mix_Chunk> Owned(Mix_Chunk* chunk) { return {chunk, Mix_FreeChunk}; }

// A mono 16-bit WAV of the placeholder: a sine tone with short fades, or silence.
std::string PlaceholderWave(const PlaceholderSound& sound) {
    constexpr int kRate = 22050;
    constexpr double kAmplitude = 0.3 * 32767;
    constexpr double kFade = 0.005;
    // A sound of 0.1 s at 22050 Hz has 2205 samples.
    auto count = static_cast<std::uint32_t>(std::lround(sound.seconds * kRate));
    std::string wave;
    // Writes the lowest byte first, as WAV requires: put(36, 4) appends 24 00 00 00 in hex.
    auto put = [&wave](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wave.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    wave += "RIFF";
    // The RIFF size counts what follows this field: 36 bytes of headers plus two per sample, so
    // 2205 samples give 4446.
    put(36 + count * 2, 4);
    wave += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(kRate, 4);
    // Bytes per second, then bytes per sample frame, then bits per sample; all three must agree
    // with mono 16-bit.
    put(kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    wave += "data";
    put(count * 2, 4);
    for (std::uint32_t i = 0; i < count; ++i) {
        double t = double(i) / kRate;
        // The smallest term wins: the gain climbs from 0 to 1 over the first 5 ms and falls again
        // over the last 5, which avoids a click at either end. At 1 ms it is 0.2.
        double envelope = std::min({1.0, t / kFade, (sound.seconds - t) / kFade});
        double sample = kAmplitude * envelope * std::sin(2 * std::numbers::pi * sound.tone * t);
        // Going through the signed type keeps the two's complement bits of negative samples, so -1
        // is written as FF FF.
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(sample))), 2);
    }
    return wave;
}

std::shared_ptr<const AudioClip> MakePlaceholder(const std::string& path, const PlaceholderSound& sound) {
    EngineLog::Info(fmt::format(fmt::runtime(AudioTexts::Placeholder), path,
                                sound.tone > 0 ? fmt::format(fmt::runtime(AudioTexts::ToneLabel), sound.tone)
                                              : std::string(AudioTexts::SilenceLabel)));
    auto& device = AudioDevice::Instance();
    if (device.Kind() == AudioDevice::Backend::Null)
        return std::make_shared<AudioClip>(path, sound.seconds);
    std::string wave = PlaceholderWave(sound);
    // The mixer converts the sound into a buffer of its own, so the local wave may go afterwards;
    // the final 1 makes it close the SDL_RWops.
    auto chunk = Owned(Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1));
    if (!chunk) {
        EngineLog::Error(fmt::format(fmt::runtime(AudioTexts::Unreadable), path, Mix_GetError()));
        return nullptr;
    }
    // The chunk is already in the device's output format, so its byte count is divided by the
    // output rate, not by the wave's 22050 Hz. At 44100 Hz, stereo, 16-bit, 176400 bytes last one
    // second.
    return std::make_shared<AudioClip>(path, chunk->alen / device.BytesPerSecond(), chunk);
}

std::shared_ptr<const AudioClip> Decode(const std::string& path, const fs::path& file) {
    auto& device = AudioDevice::Instance();
    std::string error;
    // Without a mixer nothing can be decoded, so only the length is worked out.
    if (device.Kind() == AudioDevice::Backend::Null) {
        if (auto seconds = ClipLength::OfFile(file, error))
            return std::make_shared<AudioClip>(path, *seconds);
    } else if (auto chunk = Owned(Mix_LoadWAV(file.string().c_str()))) {
        return std::make_shared<AudioClip>(path, chunk->alen / device.BytesPerSecond(), chunk);
    } else {
        error = Mix_GetError();
    }
    EngineLog::Error(fmt::format(fmt::runtime(AudioTexts::Unreadable), file.string(), error));
    return nullptr;
}

std::shared_ptr<const AudioClip> LoadWith(const std::string& path, const Placeholders& placeholders) {
    fs::path base = AudioDir() / path;
    std::error_code ec;
    for (std::string_view extension : kExtensions) {
        fs::path file = base;
        // Appending keeps dots in the name: "hit.v2" becomes "hit.v2.wav", where replacing the
        // extension would lose ".v2".
        file += std::string(extension);
        if (!fs::is_regular_file(file, ec))
            continue;
        if (auto clip = Decode(path, file))
            return clip;
        // The first file that exists decides: if it cannot be decoded, the other extension is not
        // tried and the placeholder is next.
        break;
    }
    if (auto found = placeholders.find(path); found != placeholders.end())
        return MakePlaceholder(path, found->second);
    std::string shown = base.string();
    EngineLog::Warning(fmt::format(fmt::runtime(AudioTexts::NoClip), path, shown, shown));
    return nullptr;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClips::Load(std::string_view path) {
    auto relative = Relative(path);
    // An empty path means the audio folder itself, which LoadAll accepts but which is no single
    // clip.
    if (!relative || relative->empty()) {
        EngineLog::Error(fmt::format(fmt::runtime(AudioTexts::BadPath), path));
        return nullptr;
    }
    return LoadWith(*relative, PlaceholderTable());
}

std::vector<std::shared_ptr<const AudioClip>> AudioClips::LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    auto relative = Relative(folder);
    if (!relative) {
        EngineLog::Error(fmt::format(fmt::runtime(AudioTexts::BadPath), folder));
        return clips;
    }
    std::string prefix = relative->empty() ? "" : *relative + "/";
    // The set gives the name order and merges duplicates: click.wav, click.ogg and a placeholder
    // of the same path make one clip.
    std::set<std::string> paths;
    std::error_code ec;
    // If the folder cannot be opened, the error code leaves the loop empty and placeholders can
    // still fill the result.
    for (const auto& entry : fs::directory_iterator(AudioDir() / *relative, ec)) {
        auto extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == kExtensions[0] || extension == kExtensions[1]))
            paths.insert(prefix + entry.path().stem().string());
    }
    const auto& placeholders = PlaceholderTable();
    // Only direct children count: for "Sounds/", "Sounds/click" matches and "Sounds/ui/click" does
    // not.
    for (const auto& [path, sound] : placeholders)
        if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos)
            paths.insert(path);
    for (const auto& path : paths)
        if (auto clip = LoadWith(path, placeholders))
            clips.push_back(std::move(clip));
    return clips;
}

}  // namespace Pellagon::Platform

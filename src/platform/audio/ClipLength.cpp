/*
 * Works out a sound's duration without a mixer. A WAV goes through SDL, which gives the format and
 * the number of data bytes; other files are read whole and parsed as Ogg Vorbis, where the last
 * page's sample position is divided by the sample rate.
 */
#include "platform/audio/ClipLength.h"

#include "platform/AtomicFile.h"
#include "platform/audio/AudioTexts.h"

#include <SDL.h>

#include <cstdint>
#include <string_view>

namespace Pellagon::Platform {
namespace {

// Builds the value from the last byte down: 44 AC 00 00 in hex gives 44100. The caller must have
// checked that the bytes exist.
std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, int size) {
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::optional<double> WaveLength(const std::filesystem::path& file, std::string& error) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &length) == nullptr) {
        error = SDL_GetError();
        return std::nullopt;
    }
    // Only the length is needed, so the samples are released at once.
    SDL_FreeWAV(buffer);
    double bytesPerSecond = double(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
    return bytesPerSecond > 0 ? std::optional(length / bytesPerSecond) : std::nullopt;
}

// Ogg pages start "OggS" and carry, at byte 6, the stream's sample position at their end; the
// first page holds the Vorbis identification header, with the sample rate at byte 12.
std::optional<double> OggLength(std::string_view bytes, std::string& error) {
    constexpr std::size_t kPageHeader = 27;
    if (bytes.size() < kPageHeader || bytes.substr(0, 4) != "OggS") {
        error = AudioTexts::NotAudio;
        return std::nullopt;
    }
    // Byte 26 counts the one-byte segment entries after the fixed header; with one entry the
    // packet starts at 28.
    std::size_t packet = kPageHeader + static_cast<unsigned char>(bytes[26]);
    std::size_t last = bytes.rfind("OggS");
    // The size check comes first so that the reads after it stay in bounds. 16 bytes reach the end
    // of the rate at 12..15, and 14 bytes the end of the position at 6..13.
    if (packet + 16 > bytes.size() || bytes[packet] != 1 || bytes.substr(packet + 1, 6) != "vorbis" ||
        last + 14 > bytes.size()) {
        error = AudioTexts::NotAudio;
        return std::nullopt;
    }
    auto rate = LittleEndian(bytes, packet + 12, 4);
    auto samples = LittleEndian(bytes, last + 6, 8);
    if (rate == 0) {
        error = AudioTexts::NotAudio;
        return std::nullopt;
    }
    return double(samples) / double(rate);
}

}  // namespace

std::optional<double> ClipLength::OfFile(const std::filesystem::path& file, std::string& error) {
    if (file.extension() == ".wav")
        return WaveLength(file, error);
    auto bytes = AtomicFile::Read(file);
    if (!bytes) {
        error = AudioTexts::CannotOpen;
        return std::nullopt;
    }
    return OggLength(*bytes, error);
}

}  // namespace Pellagon::Platform

/*
 * Gathers the names used to find and read the placeholder table and the wording of the audio log.
 * Texts with {} are fmt patterns passed through fmt::runtime, so they are checked when a line is
 * logged, not when it is compiled: a pattern with more {} than its call has arguments throws.
 */
#pragma once

#include <string_view>

// Fixed texts of the audio layer: log lines and the placeholder table's name and fields.
namespace Pellagon::Platform::AudioTexts {

inline constexpr std::string_view Folder = "audio";
inline constexpr std::string_view PlaceholderTable = "sounds.json";
inline constexpr std::string_view ToneField = "tone";
inline constexpr std::string_view SecondsField = "seconds";

inline constexpr std::string_view Headless = "audio: running headless; channels keep their state without sound";
inline constexpr std::string_view NoDevice = "audio: no audio device ({}); channels keep their state without sound";
inline constexpr std::string_view MixerOpen = "audio: mixer open at {} Hz, {} channels";
// Takes the clip path, then the full path without extension twice, once for each file type.
inline constexpr std::string_view NoClip =
    "audio: no clip {}: neither {}.wav nor {}.ogg exists and sounds.json does not name it";
inline constexpr std::string_view Unreadable = "audio: cannot read {}: {}";
inline constexpr std::string_view Placeholder = "audio: {} has no file; a placeholder ({}) is made";
inline constexpr std::string_view BadTable = "audio: {} cannot be read ({}); no placeholders";
// Takes the table's path, the entry's name and the reason, for which BadEntryShape is passed.
inline constexpr std::string_view BadEntry = "audio: {} entry {}: {}; skipped";
inline constexpr std::string_view BadEntryShape = "needs \"seconds\" above 0 and an optional \"tone\" in Hz";
inline constexpr std::string_view BadPath = "audio: clip path {} leaves the audio folder; none loaded";
inline constexpr std::string_view NotAudio = "no RIFF/WAVE or Ogg Vorbis header";
inline constexpr std::string_view NotObject = "not a JSON object";
// ToneLabel or SilenceLabel fills the second {} of Placeholder.
inline constexpr std::string_view ToneLabel = "{} Hz";
inline constexpr std::string_view SilenceLabel = "silence";
inline constexpr std::string_view CannotOpen = "the file cannot be opened";

}  // namespace Pellagon::Platform::AudioTexts

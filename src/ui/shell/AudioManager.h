#pragma once

#include "foundation/core/SceneSingleton.h"
#include "platform/audio/AudioChannel.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Pellagon {

// The game's sound: a looping background-music channel, a channel for screen music that plays
// over or instead of it, and a pool of effect channels, so that at most _effectPoolSize effects
// sound at once. The music and sound switches live in the settings store (1 on, -1 off; anything
// else counts as on).
class AudioManager : public SceneSingleton<AudioManager> {
public:
    static constexpr int SWITCH_CLOSE = -1;
    static constexpr int SWITHC_OPEN = 1;

    struct AudioResPath {
        static constexpr std::string_view AUDIO_SOUND = "Sounds/";
        static constexpr std::string_view AUDIO_MUSIC = "Musics/";
        static constexpr std::string_view AUDIO_UI_MUSIC = "Musics/UI/";
    };

    bool BgmSet = true;
    bool SoundSet = true;

    // The channels and clips are made when the manager is, so that a caller in the same frame
    // finds them.
    void Awake() override;

    void PlayEffect(std::string_view name, float volume = 1);
    void PlayDefaultClickBtn();
    void StopEffect(std::string_view name);
    void StopAllEffects();
    void PlayBgm(std::string_view name, bool loop = true);
    void StartBgm();
    void StopBgm();
    // Plays once, rising from 0.2 to full volume over 1.5 s, whatever the music switch says.
    void PlayUIMusic(std::string_view name, bool stopMainBgm = true);
    // Brings the background music back when music is on.
    void StopUIMusic();
    void SetBgmSet(bool on);
    void SetSoundSet(bool on);

    static constexpr std::size_t kBgmChannel = 0;
    static constexpr std::size_t kUIMusicChannel = 3;
    const std::vector<Platform::AudioChannel*>& AudioSources() const { return _audioSources; }
    const std::vector<Platform::AudioChannel*>& EffectPool() const { return _effectAudioPool; }

private:
    void InitEffectPool();
    Platform::AudioChannel& Bgm() { return *_audioSources[kBgmChannel]; }
    Platform::AudioChannel& UIMusic() { return *_audioSources[kUIMusicChannel]; }

    std::string _currentBgName;
    std::vector<Platform::AudioChannel*> _audioSources;
    std::unordered_map<std::string, std::shared_ptr<const Platform::AudioClip>> _soundDict;
    std::vector<Platform::AudioChannel*> _effectAudioPool;
    int _effectPoolSize = 10;
    bool _effectPoolInitialized = false;
};

}  // namespace Pellagon

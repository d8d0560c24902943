/*
 * Plays music and effects over channels that Awake creates on the manager's own object. Awake must
 * come first: Bgm() and UIMusic() index the channel list without a check, and the effect clips are
 * collected there by name. PlayBgm and PlayEffect do nothing while their switch is off; SetBgmSet
 * and SetSoundSet change the switches and store them for the next start.
 */
#include "ui/shell/AudioManager.h"

#include "foundation/core/BaseDebug.h"
#include "platform/Settings.h"
#include "ui/shell/AudioClipLoader.h"
#include "ui/shell/ShellTexts.h"

#include <fmt/format.h>

namespace Pellagon {

namespace {

// Must stay above kUIMusicChannel, which is 3, the last index of four.
constexpr int kChannels = 4;
constexpr float kUIMusicStartVolume = 0.2f;
constexpr float kUIMusicRiseSeconds = 1.5f;

std::string Path(std::string_view folder, std::string_view name) { return fmt::format("{}{}", folder, name); }

}  // namespace

void AudioManager::Awake() {
    SceneSingleton::Awake();
    // When the base class has left this object destroyed, no channels or clips are added to it.
    if (Object().IsDestroyed())
        return;
    BgmSet = Platform::Settings::GetInt(ShellTexts::MusicSettingKey) != SWITCH_CLOSE;
    SoundSet = Platform::Settings::GetInt(ShellTexts::SoundSettingKey) != SWITCH_CLOSE;
    for (int i = 0; i < kChannels; ++i)
        _audioSources.push_back(&Object().AddComponent<Platform::AudioChannel>());
    Bgm().SetLoop(true);
    InitEffectPool();
    // Effects are keyed by the clip's own name, not by its path; of two clips with one name the
    // later in the list replaces the earlier.
    if (auto clips = ResManager::Instance().LoadAll<AudioClipRef>(AudioResPath::AUDIO_SOUND))
        for (auto& clip : *clips)
            _soundDict[clip->Name()] = clip;
}

// Awake calls this and PlayEffect calls it again; the flag keeps a repeated call from adding ten
// more channels.
void AudioManager::InitEffectPool() {
    if (_effectPoolInitialized)
        return;
    for (int i = 0; i < _effectPoolSize; ++i)
        _effectAudioPool.push_back(&Object().AddComponent<Platform::AudioChannel>());
    _effectPoolInitialized = true;
    BaseDebug::Log(fmt::format(ShellTexts::LogEffectPool, _effectPoolSize));
}

void AudioManager::PlayEffect(std::string_view name, float volume) {
    if (!SoundSet)
        return;
    auto clip = _soundDict.find(std::string(name));
    if (clip == _soundDict.end()) {
        BaseDebug::LogError(fmt::format("{}{}", ShellTexts::UnknownEffect, name));
        return;
    }
    InitEffectPool();
    for (Platform::AudioChannel* channel : _effectAudioPool) {
        if (channel->IsPlaying())
            continue;
        channel->SetClip(clip->second);
        channel->SetVolume(volume);
        channel->SetLoop(false);
        channel->Play();
        BaseDebug::Log(fmt::format(ShellTexts::LogPlayEffect, name));
        return;
    }
    // Reached with all ten channels busy: the new effect is dropped and the running ones play on.
    BaseDebug::LogWarning(fmt::format(ShellTexts::EffectPoolFull, _effectPoolSize, name));
}

void AudioManager::PlayDefaultClickBtn() { PlayEffect(ShellTexts::ClickSound, 1); }

void AudioManager::StopEffect(std::string_view name) {
    if (!_effectPoolInitialized)
        return;
    for (Platform::AudioChannel* channel : _effectAudioPool)
        if (channel->IsPlaying() && channel->Clip() && channel->Clip()->Name() == name) {
            channel->Stop();
            BaseDebug::Log(fmt::format(ShellTexts::LogStopEffect, name));
        }
}

void AudioManager::StopAllEffects() {
    if (!_effectPoolInitialized)
        return;
    for (Platform::AudioChannel* channel : _effectAudioPool)
        if (channel->IsPlaying())
            channel->Stop();
}

void AudioManager::PlayBgm(std::string_view name, bool loop) {
    // A repeated request for the track that is playing leaves it running, even with another loop
    // value. The IsPlaying test lets the same name start again after StopBgm, which keeps
    // _currentBgName.
    if ((Bgm().IsPlaying() && _currentBgName == name) || !BgmSet)
        return;
    BaseDebug::Log(fmt::format(ShellTexts::LogPlayBgm, name));
    std::optional<AudioClipRef> clip = ResManager::Instance().Load<AudioClipRef>(Path(AudioResPath::AUDIO_MUSIC, name));
    _currentBgName = std::string(name);
    Bgm().SetLoop(loop);
    Bgm().SetClip(clip.value_or(nullptr));
    Bgm().Play();
}

void AudioManager::StartBgm() { PlayBgm(ShellTexts::DefaultBgm, true); }

void AudioManager::StopBgm() {
    if (Bgm().IsPlaying())
        Bgm().Stop();
}

void AudioManager::PlayUIMusic(std::string_view name, bool stopMainBgm) {
    if (stopMainBgm)
        StopBgm();
    std::optional<AudioClipRef> clip = ResManager::Instance().Load<AudioClipRef>(Path(AudioResPath::AUDIO_UI_MUSIC, name));
    UIMusic().SetLoop(false);
    UIMusic().SetClip(clip.value_or(nullptr));
    UIMusic().Play();
    UIMusic().SetVolume(kUIMusicStartVolume);
    UIMusic().TweenVolume(1, kUIMusicRiseSeconds);
}

void AudioManager::StopUIMusic() {
    UIMusic().SetVolume(1);
    if (UIMusic().IsPlaying())
        UIMusic().Stop();
    // Starts the default track, not the one that PlayUIMusic stopped; if the default is still
    // playing, PlayBgm leaves it alone.
    if (BgmSet)
        StartBgm();
}

void AudioManager::SetBgmSet(bool on) {
    // Set before StartBgm, because PlayBgm returns at once while BgmSet is false.
    BgmSet = on;
    if (on)
        StartBgm();
    else
        StopBgm();
    Platform::Settings::SetInt(ShellTexts::MusicSettingKey, on ? SWITHC_OPEN : SWITCH_CLOSE);
}

void AudioManager::SetSoundSet(bool on) {
    // Blocks new effects only; this does not stop one that is already sounding.
    SoundSet = on;
    Platform::Settings::SetInt(ShellTexts::SoundSettingKey, on ? SWITHC_OPEN : SWITCH_CLOSE);
}

}  // namespace Pellagon

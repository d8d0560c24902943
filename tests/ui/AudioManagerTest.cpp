// The audio manager: the effect pool, the switches in the settings store, background and screen
// music.
#include "ShellTestFixture.h"

#include "platform/Settings.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"

namespace Pellagon::Testing {
namespace {

class AudioManagerTest : public ShellTest {
public:
    AudioManagerTest() { Platform::Settings::DeleteAll(); }
    ~AudioManagerTest() override { Platform::Settings::DeleteAll(); }

    static AudioManager& Audio() { return AudioManager::Instance(); }
    static Platform::AudioChannel& Bgm() { return *Audio().AudioSources()[AudioManager::kBgmChannel]; }
    static Platform::AudioChannel& UIMusic() { return *Audio().AudioSources()[AudioManager::kUIMusicChannel]; }
    static int Playing(const std::vector<Platform::AudioChannel*>& channels) {
        return static_cast<int>(std::count_if(channels.begin(), channels.end(), [](auto* c) { return c->IsPlaying(); }));
    }
};

TEST_F(AudioManagerTest, TheEleventhEffectOfAFrameIsDroppedWithAWarning) {
    for (int i = 0; i < 10; ++i)
        Audio().PlayDefaultClickBtn();
    EXPECT_EQ(Playing(Audio().EffectPool()), 10);
    std::uint64_t warnings = Warnings();
    Audio().PlayEffect(ShellTexts::NoticeSound);
    EXPECT_EQ(Warnings(), warnings + 1);
    EXPECT_TRUE(Logged({"10", "notice"}));
    Audio().StopEffect(ShellTexts::ClickSound);
    EXPECT_EQ(Playing(Audio().EffectPool()), 0);
}

TEST_F(AudioManagerTest, WithSoundOffNothingPlaysAndNothingIsLogged) {
    Audio().SetSoundSet(false);
    std::size_t lines = Platform::EngineLog::RecentLines().size();
    std::uint64_t errors = Errors(), warnings = Warnings();
    Audio().PlayEffect("no such sound");
    Audio().PlayDefaultClickBtn();
    EXPECT_EQ(Playing(Audio().EffectPool()), 0);
    EXPECT_EQ(Errors(), errors);
    EXPECT_EQ(Warnings(), warnings);
    EXPECT_EQ(Platform::EngineLog::RecentLines().size(), lines);
    EXPECT_EQ(Platform::Settings::GetInt(ShellTexts::SoundSettingKey), AudioManager::SWITCH_CLOSE);

    Audio().SetSoundSet(true);
    Audio().PlayEffect("no such sound");
    EXPECT_EQ(Errors(), errors + 1);
    EXPECT_TRUE(Logged({"no such sound"}));
}

TEST_F(AudioManagerTest, OnlyAStoredMinusOneSwitchesOff) {
    for (int stored : {0, 1, 7, -1}) {
        Audio().Object().OwnerScene().Destroy(Audio().Object());  // the next one reads the store afresh
        Platform::Settings::SetInt(ShellTexts::MusicSettingKey, stored);
        Platform::Settings::SetInt(ShellTexts::SoundSettingKey, stored);
        EXPECT_EQ(AudioManager::Instance().BgmSet, stored != -1) << stored;
        EXPECT_EQ(AudioManager::Instance().SoundSet, stored != -1) << stored;
    }
}

TEST_F(AudioManagerTest, ThePlayingPieceIsNotRestartedAndTheSwitchBringsBackTheDefault) {
    Audio().PlayBgm("other");
    auto playing = Bgm().Clip();
    Audio().PlayBgm("other");
    EXPECT_EQ(Bgm().Clip(), playing) << "not loaded and started again";
    Audio().StopBgm();
    EXPECT_FALSE(Bgm().IsPlaying());
    Audio().PlayBgm("other");
    EXPECT_TRUE(Bgm().IsPlaying());

    Audio().SetBgmSet(false);
    EXPECT_FALSE(Bgm().IsPlaying());
    EXPECT_EQ(Platform::Settings::GetInt(ShellTexts::MusicSettingKey), AudioManager::SWITCH_CLOSE);
    Audio().SetBgmSet(true);
    ASSERT_TRUE(Bgm().IsPlaying());
    EXPECT_EQ(Bgm().Clip()->Name(), ShellTexts::DefaultBgm);
    EXPECT_TRUE(Bgm().Loop());
}

TEST_F(AudioManagerTest, ScreenMusicRisesOverOneAndAHalfSecondsAndPlaysWithMusicOff) {
    Audio().SetBgmSet(false);
    Audio().PlayUIMusic("fanfare");
    EXPECT_TRUE(UIMusic().IsPlaying());
    EXPECT_FALSE(Bgm().IsPlaying());
    EXPECT_FLOAT_EQ(UIMusic().Volume(), 0.2f);
    driver.Advance(0.75);
    EXPECT_GT(UIMusic().Volume(), 0.2f);
    EXPECT_LT(UIMusic().Volume(), 1.0f);
    driver.Advance(0.8);
    EXPECT_FLOAT_EQ(UIMusic().Volume(), 1.0f);

    Audio().StopUIMusic();
    EXPECT_FALSE(UIMusic().IsPlaying());
    EXPECT_FALSE(Bgm().IsPlaying()) << "music off stays silent";
    Audio().SetBgmSet(true);
    Audio().PlayUIMusic("fanfare");
    Audio().StopUIMusic();
    EXPECT_TRUE(Bgm().IsPlaying()) << "the background music comes back";
}

}  // namespace
}  // namespace Pellagon::Testing

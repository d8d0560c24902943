// The headless loading screen waits for the configuration, then starts the music.
#include "foundation/startup/LoadManager.h"
#include "platform/Engine.h"
#include "ui/screens/flow/LoadingUI.h"
#include "ui/shell/AudioManager.h"

#include <gtest/gtest.h>

namespace Pellagon {
namespace {

TEST(LoadingUITest, AnnouncesLoadingOnceTheConfigurationIsReady) {
    Platform::Engine engine(Platform::Engine::Options{.headless = true, .fixedFrameTime = 0.05});
    // Not started, so the flag is the test's to set.
    LoadManager& loader = engine.ActiveScene().CreateObject("start").AddComponent<LoadManager>();
    loader.SetEnabled(false);
    LoadingUI& loading = engine.ActiveScene().CreateObject("loading").AddComponent<LoadingUI>();
    int announced = 0;
    loading.OnLoaded.Add([&] { ++announced; });

    for (int frame = 0; frame < 5; ++frame)
        engine.Frame();
    EXPECT_FALSE(loading.Loaded());
    EXPECT_FALSE(AudioManager::Instance().AudioSources()[AudioManager::kBgmChannel]->IsPlaying());

    loader.ConfigLoadFinish = true;
    for (int frame = 0; frame < 3; ++frame)  // 0.15 s: one poll of 0.1 s at most
        engine.Frame();
    EXPECT_TRUE(loading.Loaded());
    EXPECT_TRUE(AudioManager::Instance().AudioSources()[AudioManager::kBgmChannel]->IsPlaying());
    EXPECT_EQ(announced, 1);
}

}  // namespace
}  // namespace Pellagon

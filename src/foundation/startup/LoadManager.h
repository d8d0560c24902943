#pragma once

#include "platform/Event.h"
#include "foundation/core/SceneSingleton.h"
#include "foundation/startup/StartupServices.h"
#include "platform/Engine.h"
#include "platform/Routine.h"

#include <optional>
#include <string_view>

namespace Pellagon {

// Runs the start-up: device settings, the language, logging, the online services, the hooks of the
// rewarded videos, then the localisation table and every configuration table, one per frame. The
// loading screen waits for ConfigLoadFinish before it reads any save file.
class LoadManager : public SceneSingleton<LoadManager> {
public:
    // Set once the language texts and every configuration table are loaded; never cleared.
    bool ConfigLoadFinish = false;

    // Filled by the executable before the first frame.
    StartupServices services;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Platform::Routine StartAfterOneFrame();
    Platform::Routine LoadAllDatas();
    Platform::Routine LoadI18N();
    Platform::Routine LoadConfigsCoroutine();
    Platform::Routine LoadData();

    // The display's refresh rate rounded to the nearest whole number, halves to even.
    static int TargetFrameRateOf(Platform::Engine::RefreshRate rate);

private:
    void ApplyDisplaySettings(Platform::Engine& engine);
    void StartOnlineServices();
    void HookRewardVideoEvents();
    void UnhookRewardVideoEvents();
    void ShowAdError(int number) const;
    // Calls the hook, or logs that nothing fills it.
    template <class Hook, class... Args>
    static void Call(const Hook& hook, std::string_view name, Args&&... args);

    std::optional<Event<>::Handle> openHook_;
    std::optional<Event<>::Handle> closeHook_;
    std::optional<Event<int>::Handle> errorHook_;
};

}  // namespace Pellagon

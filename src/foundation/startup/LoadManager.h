#pragma once

#include "foundation/FoundationPorts.h"
#include "platform/Event.h"
#include "foundation/core/SceneSingleton.h"
#include "platform/Engine.h"
#include "platform/Routine.h"

#include <optional>
#include <string_view>

namespace Pellagon {

// Runs the start-up: device settings, the language, logging, the online services, the hooks of the
// rewarded videos, then the localisation table and every configuration table, one per frame. The
// loading screen waits for ConfigLoadFinish before it reads any save file. The services, the user
// id and the shell are reached through the foundation's ports; one left empty is logged as missing
// when the start-up reaches it.
class LoadManager : public SceneSingleton<LoadManager> {
public:
    // Set once the language texts and every configuration table are loaded; never cleared.
    bool ConfigLoadFinish = false;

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

    // The video's open, close and error hooks, which the start-up sets; a tool that plays without
    // the start-up sets them itself.
    void HookRewardVideoEvents();

private:
    void ApplyDisplaySettings(Platform::Engine& engine);
    void StartOnlineServices();
    void UnhookRewardVideoEvents();
    void ShowAdError(int number) const;
    // Calls the port's service, or logs that nothing fills the port.
    template <class Interface, class Method, class... Args>
    static void Call(const Port<Interface>& port, std::string_view name, Method method, Args&&... args);

    std::optional<Event<>::Handle> openHook_;
    std::optional<Event<>::Handle> closeHook_;
    std::optional<Event<int>::Handle> errorHook_;
};

}  // namespace Pellagon

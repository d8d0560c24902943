#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/PlayerDuty.h"
#include "platform/Engine.h"
#include "platform/ui/UIDriver.h"
#include "platform/ui/UISystem.h"
#include "ui/shell/UIController.h"

namespace Pellagon::Gallery {

// Where the gallery's states are shown: one headless engine at 720x1440 with the game's
// configuration, texts and screen templates, a fresh screen frame for every state, and seeded
// careers of each league and duty, made once per run in a data folder of their own.
class GalleryStage {
public:
    explicit GalleryStage(std::filesystem::path dataDir);
    ~GalleryStage();
    GalleryStage(const GalleryStage&) = delete;
    GalleryStage& operator=(const GalleryStage&) = delete;

    // A new screen frame with the configuration ready, the loading screen it starts with hidden,
    // the careers as they were made; no role is logged in.
    void Reopen();
    // A new screen frame on the loading screen as at start-up, the configuration ready or not.
    void OpenLoading(bool configurationReady);

    // Logs in the seeded role of that league and duty.
    void LoginRole(ConfMatchEnum league, PlayerDuty duty);
    // Shows the seeded role of that league and duty as retired (in memory) and makes it the last
    // one played.
    void MarkRetired(ConfMatchEnum league, PlayerDuty duty);
    // Deletes every seeded role but the one of that league and duty.
    void KeepOnlyRole(ConfMatchEnum league, PlayerDuty duty);

    // Shows a panel or opens a window by its class, with its record, and lets it settle.
    template <class Screen>
    void Show(std::shared_ptr<UIFramework::IScreenProperties> properties = nullptr) {
        UIController::Instance().OpenPanel(UIController::ScreenIdOf<Screen>(), std::move(properties));
        Advance(SettleSeconds);
    }
    void Advance(double seconds) { driver_.Advance(seconds); }

    Platform::Engine& Engine() { return engine_; }
    Platform::UI::UISystem& UI() { return ui_; }
    Platform::UI::UIDriver& Driver() { return driver_; }
    // The object of a registered screen, or none.
    Platform::GameObject* ScreenObject(const std::string& screenId) const;

    static constexpr double SettleSeconds = 1.0;  // longer than any show animation

private:
    void LoadConfiguration();
    void MakeCareers();
    std::filesystem::path Pristine() const;
    void RestoreCareers();
    void DropFrame();

    Platform::Engine engine_;
    Platform::UI::UISystem ui_;
    Platform::UI::UIDriver driver_;
    std::filesystem::path dataDir_;
    Platform::GameObject* uiObject_ = nullptr;
    std::map<std::pair<ConfMatchEnum, PlayerDuty>, int> roles_;
};

}  // namespace Pellagon::Gallery

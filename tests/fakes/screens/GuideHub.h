#pragma once

#include "foundation/core/ActionManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon::Testing {

// Stands in for the hub while its screens are not built: a navigation bar that darkens for the
// guide, and the main tab with the next button, whose own action counts its presses, and the
// next-button guide step (GuideHub.json).
class GuideHub : public UIFramework::APanelController<> {
public:
    Platform::UI::Image* darkImage = nullptr;
    Platform::UI::Button* nextBtn = nullptr;
    int nextPresses = 0;

    static void DeclareFields(Platform::FieldList& fields) {
        APanelController::DeclareFields(fields);
        fields.Bind("Navigation/darkImage", &GuideHub::darkImage).Bind("MainTab/nextPanel/nextBtn", &GuideHub::nextBtn);
    }

protected:
    void AddListeners() override {
        click_ = nextBtn->onClick.Add([this] { ++nextPresses; });
        dark_ = ActionManager::Guide::NeedDarkNav.Add([this](bool isDark) { darkImage->Object().SetActive(isDark); });
    }
    void RemoveListeners() override {
        nextBtn->onClick.Remove(click_);
        ActionManager::Guide::NeedDarkNav.Remove(dark_);
    }

private:
    Event<>::Handle click_{};
    Event<bool>::Handle dark_{};
};

}  // namespace Pellagon::Testing

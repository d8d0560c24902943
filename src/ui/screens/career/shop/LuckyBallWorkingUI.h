#pragma once

#include "platform/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/shell/frame/APanelController.h"

#include <string>
#include <vector>

namespace Pellagon {

struct ConfExchange;

// The running lucky-ball buff and the upgrade to the next level, its price reduced by the rounds
// of the current level not yet used; at the top level only the buff itself.
class LuckyBallWorkingUI : public UIFramework::APanelController<> {
public:
    Platform::UI::Text* lastRoundText = nullptr;
    Platform::UI::Button* closeBtn = nullptr;
    Platform::UI::Button* confirmBtn = nullptr;
    Platform::UI::Button* upgradeBtn = nullptr;
    Platform::UI::Image* nowIcon = nullptr;
    Platform::UI::Text* nowEffectText = nullptr;
    Platform::UI::Text* nowNameText = nullptr;
    Platform::UI::Image* nextIcon = nullptr;
    Platform::UI::Text* nextEffectText = nullptr;
    Platform::UI::Text* nextNameText = nullptr;
    Platform::UI::Image* topIcon = nullptr;
    Platform::UI::Text* topEffectText = nullptr;
    Platform::UI::Text* topNameText = nullptr;
    Platform::GameObject* nowCheerItem = nullptr;
    Platform::GameObject* arrow = nullptr;
    Platform::GameObject* nextCheerItem = nullptr;
    Platform::GameObject* topCheerItem = nullptr;
    Platform::UI::Text* upgradeCostText = nullptr;
    std::vector<std::string> icons;

    LuckyBallWorkingUI();
    static void DeclareFields(Platform::FieldList& fields);

    void OnClickUpgrade();

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void CheckShowUpgradeBtn();
    void ShowTopView();
    void OnClose();
    // The level sprite, the index held to the levels there are.
    const std::string& Icon(int index) const;

    Event<>::Handle close_{};
    Event<>::Handle confirm_{};
    Event<>::Handle upgrade_{};
};

}  // namespace Pellagon

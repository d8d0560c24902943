#pragma once

#include <vector>

#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/career/equip/EquipEffectItem.h"
#include "ui/screens/career/equip/EquipItem.h"
#include "ui/screens/career/equip/EquipUpgradeUIProperties.h"
#include "ui/screens/career/widgets/CostPanel.h"
#include "ui/screens/career/widgets/OwnPanel.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon {

// One piece of equipment other than the bats: its icon now and next, its effects, the next level's
// cost, and the upgrade, or the break-through on the last level of each ten. At the maximum only
// the icon and the effects' values show.
class EquipUpgradeUI : public UIFramework::APanelController<EquipUpgradeUIProperties> {
public:
    Platform::UI::Button* closeButton = nullptr;
    OwnPanel* ownPanel = nullptr;
    Platform::GameObject* equipIconNormalPanel = nullptr;
    EquipItem* lowEquip = nullptr;
    EquipItem* highEquip = nullptr;
    Platform::GameObject* equipIconMaxPanel = nullptr;
    EquipItem* maxEquip = nullptr;
    std::vector<EquipEffectItem*> equipEffectItemList;
    CostPanel* costPanel = nullptr;
    Platform::UI::Button* upgradeBtn = nullptr;
    Platform::UI::Button* breakBtn = nullptr;
    Platform::UI::Text* maxLevelText = nullptr;
    Platform::UI::Text* titleText = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void Awake() override;
    void SetOwn();
    void RefreshUI();
    void OnClickUpgradeBtn();
    void OnClickBreakBtn();
    void DoUpgrade();
    void AfterUpgrade() { RefreshUI(); }
    void OnClickCloseButton();

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    ConfArmorEnum Kind() const;
    int CurrentLevel() const;
    void RefreshButtons();
    void RefreshEquips();
    void RefreshEffects();
    void RefreshCost();

    Event<>::Handle close_{};
    Event<>::Handle upgrade_{};
    Event<>::Handle break_{};
    bool costMissing_ = false;
};

}  // namespace Pellagon

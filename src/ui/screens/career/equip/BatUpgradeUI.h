/*
 * Declares the bat panel's state: widget pointers filled through DeclareFields, rows gathered in
 * Awake, and the selected kind that the refresh and upgrade methods share. The listener handles
 * live from AddListeners to RemoveListeners.
 */
#pragma once

#include <vector>

#include "foundation/config/enums/ConfArmorEnum.h"
#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/career/equip/UsedBatTypeItem.h"
#include "ui/screens/career/widgets/CostPanel.h"
#include "ui/screens/career/widgets/OwnPanel.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon {

// The batter's three bats: choose one, see what its next level costs, and upgrade it. Every
// showing starts on the speed bat.
class BatUpgradeUI : public UIFramework::APanelController<> {
public:
    // The selection mark starts at this scale and settles to 1; it is the start of the tween, not
    // its end.
    static constexpr float SelectScale = 1.1f;
    static constexpr float SelectSeconds = 0.2f;
    static constexpr float PulseScale = 1.3f;
    // Length of one half of the pulse: up and down together take 0.2 seconds.
    static constexpr float PulseHalfSeconds = 0.1f;

    OwnPanel* ownPanel = nullptr;
    Platform::UI::Button* closeButton = nullptr;
    CostPanel* costPanel = nullptr;
    Platform::UI::Button* upgradeBtn = nullptr;
    Platform::UI::Text* batDetailText = nullptr;
    // SelectBatType sets this, and both the cost refresh and DoUpgrade work from it.
    ConfArmorEnum batterSelectedBatType = ConfArmorEnum::BAT_SPEED;
    std::vector<UsedBatTypeItem*> batTypeItems;
    Platform::UI::Text* maxLevelText = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void Awake() override;
    void ClearAllUpgradeAnim();
    void SetIDoBatPanel();
    void SelectBatType(ConfArmorEnum kind);
    void RefreshOwnAndCost();
    void OnClickUpgradeButton();
    void DoUpgrade();
    void PlayUpgradeAnim(ConfArmorEnum kind);
    void OnClickCloseButton();

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    Event<>::Handle close_{};
    Event<>::Handle upgrade_{};
    // True when the selected bat is below its maximum but its cost row was not found. DoUpgrade
    // then stops before it looks at the cost panel, whose list is empty.
    bool costMissing_ = false;
};

}  // namespace Pellagon

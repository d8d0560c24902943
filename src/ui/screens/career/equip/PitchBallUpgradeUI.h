#pragma once

#include <vector>

#include "foundation/config/ConfigTable.h"
#include "foundation/config/enums/ConfPitchBallEnum.h"
#include "foundation/config/records/ConfPitchBallLevel.h"
#include "platform/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/career/equip/PitchBallBigTypeItem.h"
#include "ui/screens/career/widgets/CostPanel.h"
#include "ui/screens/career/widgets/OwnPanel.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon {

// The ball's one level for all six pitch types: its grade, the progress through the grade in five
// segments, the materials of the next level, and the upgrade. The tabs only name the pitch types.
class PitchBallUpgradeUI : public UIFramework::APanelController<> {
public:
    static constexpr int SegmentCount = 5;
    static constexpr float GradeZoomScale = 5;
    static constexpr float GradeZoomSeconds = 0.8f;
    static constexpr int FlashCount = 5;
    static constexpr float FlashHalfSeconds = 0.1f;

    OwnPanel* ownPanel = nullptr;
    std::vector<PitchBallBigTypeItem*> skillItems;
    Platform::UI::Button* closeButton = nullptr;
    Platform::UI::Text* nameText = nullptr;
    Platform::UI::Text* descText = nullptr;
    Platform::UI::Text* nowRateText = nullptr;
    Platform::UI::Text* nextRateText = nullptr;
    CostPanel* costPanel = nullptr;
    std::vector<Platform::UI::Image*> progressFills;
    Platform::UI::Text* nowLevelText = nullptr;
    Platform::UI::Button* upgradeBtn = nullptr;
    Platform::UI::Text* maxLevelText = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void Awake() override;
    void RefreshUI();
    void UpdateProgress(const ConfRow<ConfPitchBallLevel>& row);
    void SelectItemInfo(ConfPitchBallEnum type);
    void FlashNewLevel(bool isUpGrade);
    void ClearAnim();
    void OnClickUpgradeButton();
    void OnClickCloseButton();

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void ShowPitchInfo(ConfPitchBallEnum type);
    // The segments lit for a grade span and the remaining levels; false for a span they cannot show.
    bool LightSegments(int span, int remaining);

    Event<>::Handle close_{};
    Event<>::Handle upgrade_{};
    // The shown level's materials could not be read: the upgrade is refused.
    bool costMissing_ = false;
};

}  // namespace Pellagon

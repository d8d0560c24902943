#pragma once

#include "career/popups/PopProperties.h"
#include "platform/Event.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "state/ItemData.h"
#include "ui/screens/ChainPanel.h"
#include "ui/screens/career/widgets/RewardItem.h"

#include <optional>
#include <vector>

namespace Pellagon {

// The opening-day gift. Its next button grants the configured rewards once per showing, queues
// them for the reward window and moves the chain on.
class OpeningDayRewardUI : public ChainPanel<OpeningDayRewardUIProperties> {
public:
    Platform::UI::Button* fullScreenNextBtn = nullptr;
    Platform::GameObject* iconYearPanelMBP = nullptr;
    Platform::UI::Text* yearText1 = nullptr;
    Platform::GameObject* iconYearPanelCLB = nullptr;
    Platform::UI::Text* yearText2 = nullptr;
    Platform::GameObject* rewardPanel = nullptr;  // holds the fixed row of reward cells
    std::vector<RewardItem*> rewardItem;
    Platform::UI::RectTransform* girlImage = nullptr;
    Platform::Sequence seq;
    std::vector<ItemData> ItemDataList;

    static void DeclareFields(Platform::FieldList& fields);
    // The configured gift; nullopt (logged) when its text does not parse.
    static std::optional<std::vector<ItemData>> ConfiguredRewards();

    void Awake() override;
    void SetData();
    void PlayAnim();

protected:
    void OnRecord(const OpeningDayRewardUIProperties& shown) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void WhileHiding() override { seq.Kill(); }

private:
    void OnClickNext();

    Event<>::Handle nextClick_{};
};

}  // namespace Pellagon

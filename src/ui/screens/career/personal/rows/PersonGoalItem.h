#pragma once

#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "state/ItemData.h"
#include "state/dtos/PersonalUIDto.h"

#include <optional>

namespace Pellagon {

class RewardItem;

// One goal of the running contract on the personal tab: its reward, its text, and how far the role
// is, or its claim button, or the claimed mark.
class PersonGoalItem : public Platform::Component {
public:
    RewardItem* rewardItem = nullptr;
    Platform::UI::Text* goalText = nullptr;
    Platform::UI::Text* progressText = nullptr;
    Platform::UI::Button* claimButton = nullptr;
    Platform::UI::Image* hasGetImage = nullptr;
    std::optional<DTOs::PersonGoalItemDto> data;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(DTOs::PersonGoalItemDto dto);
    void RefreshUI();
    void OnClickClaimButton();

    // The key goal pays the running contract's sign bonus in money once every goal is reached.
    static bool IsKeyGoal(const ConfPersonalGoal& goal);
    // Its money; nothing, with an error naming the table and row when asked, without a contract row.
    static std::optional<ItemData> KeyGoalReward(bool reportMissing);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<ItemData> Reward(const ConfPersonalGoal& goal) const;
    // The claimed items, empty when the contract manager refuses.
    std::vector<ItemData> Claim(const ConfPersonalGoal& goal);

    Event<>::Handle click_{};
};

}  // namespace Pellagon

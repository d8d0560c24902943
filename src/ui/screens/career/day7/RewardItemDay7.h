/*
 * Declares the reward widget of one day, whose data comes in through SetData and whose state is
 * derived by Refresh.
 */
#pragma once

#include "foundation/config/NamedEnum.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/ItemData.h"

#include <optional>

namespace Pellagon {

PELLAGON_NAMED_ENUM(Day7RewardState, (Lock, 0), (CanGet), (Claimed))

// The reward of one day, locked until the day opens, claimable until claimed.
class RewardItemDay7 : public Platform::Component {
public:
    Platform::GameObject* canGetPanel = nullptr;
    Platform::UI::Image* rewardIcon = nullptr;
    Platform::UI::Text* rewardCount = nullptr;
    Platform::GameObject* claimedIcon = nullptr;
    Platform::GameObject* lockPanel = nullptr;
    // Empty means the day has no reward to show.
    std::optional<ItemData> itemData;
    int day = 0;
    // A result of Refresh, not an input: a value written from outside is replaced at the next
    // Refresh that has a reward.
    Day7RewardState state = Day7RewardState::Lock;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(std::optional<ItemData> item, int rewardDay);
    void Refresh();
};

}  // namespace Pellagon

#pragma once

#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/career/day7/RewardItemDay7.h"

#include <optional>

namespace Pellagon {

// One day of the track: its number, whether it is open, and its reward claimed by a video.
class Day7PrivilegeRewardItem : public Platform::Component {
public:
    Platform::GameObject* fitDayBg = nullptr;
    Platform::GameObject* notFitDayBg = nullptr;
    Platform::UI::Text* dayNumText1 = nullptr;
    Platform::UI::Text* dayNumText2 = nullptr;
    Platform::UI::Button* freeButton = nullptr;
    RewardItemDay7* freeRewardItemDay7 = nullptr;
    std::optional<ItemData> freeReward;
    int day = 0;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(int rewardDay, std::optional<ItemData> reward);
    void OnFreeClickButton();

    void OnEnable() override;
    void OnDisable() override;

private:
    Event<>::Handle click_{};
};

}  // namespace Pellagon

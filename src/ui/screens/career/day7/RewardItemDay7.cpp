/*
 * Draws a day's reward in one of three states, worked out from the account at each Refresh.
 * SetData stores the reward and day first, as Refresh reads both.
 */
#include "ui/screens/career/day7/RewardItemDay7.h"

#include "state/FastLink.h"
#include "state/GameData.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/career/day7/Day7ScreenTexts.h"
#include "ui/screens/career/widgets/ItemCell.h"

#include <fmt/format.h>

namespace Pellagon {

void RewardItemDay7::DeclareFields(Platform::FieldList& fields) {
    fields.Add("canGetPanel", &RewardItemDay7::canGetPanel)
        .Add("rewardIcon", &RewardItemDay7::rewardIcon)
        .Add("rewardCount", &RewardItemDay7::rewardCount)
        .Add("claimedIcon", &RewardItemDay7::claimedIcon)
        .Add("lockPanel", &RewardItemDay7::lockPanel);
}

void RewardItemDay7::SetData(std::optional<ItemData> item, int rewardDay) {
    itemData = std::move(item);
    day = rewardDay;
    Refresh();
}

void RewardItemDay7::Refresh() {
    // A day without a reward hides the whole object and keeps its old state; a later reward shows
    // it again.
    Object().SetActive(itemData.has_value());
    if (!itemData)
        return;
    ItemCell::ShowIcon(*rewardIcon, *itemData);
    rewardCount->SetText(fmt::format("{}{}", Day7ScreenTexts::CountPrefix, ScreenTexts::CountText(itemData->Count)));
    const GameData& account = *FastLink::GameData();
    // Opening is tested before claiming, so a day that is not open shows as locked even if it was
    // claimed.
    if (!account.HasDay7RewardTimeFit(day))
        state = Day7RewardState::Lock;
    else
        state = account.HasClaimedDay7Reward(day, true) ? Day7RewardState::Claimed : Day7RewardState::CanGet;
    // Each panel is set from the same state, so exactly one of the three is on.
    lockPanel->SetActive(state == Day7RewardState::Lock);
    canGetPanel->SetActive(state == Day7RewardState::CanGet);
    claimedIcon->SetActive(state == Day7RewardState::Claimed);
}

}  // namespace Pellagon

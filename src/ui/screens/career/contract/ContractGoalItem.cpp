/*
 * Fills one goal row from its configuration: the reward string is parsed for the icon and the
 * target number is written into the description.
 */
#include "ui/screens/career/contract/ContractGoalItem.h"

#include "state/RewardUtil.h"
#include "ui/screens/career/contract/ContractScreenTexts.h"

#include <boost/algorithm/string/replace.hpp>

#include <string>
#include <vector>

namespace Pellagon {

void ContractGoalItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("movePanel", &ContractGoalItem::movePanel)
        .Add("rewardItem", &ContractGoalItem::rewardItem)
        .Add("goalText", &ContractGoalItem::goalText);
}

void ContractGoalItem::SetData(const ConfPersonalGoal& goal) {
    const std::vector<ItemData> rewards = RewardUtil::StrToRewards(goal.Reward);
    // Only the first parsed reward is shown; an empty list passes no item at all instead of
    // reading a missing front element.
    rewardItem->SetData(rewards.empty() ? std::nullopt : std::optional<ItemData>(rewards.front()));
    goalText->SetText(boost::algorithm::replace_all_copy(goal.Desc(), std::string(ContractScreenTexts::TargetPlaceholder),
                                                         std::to_string(goal.Target)));
}

}  // namespace Pellagon

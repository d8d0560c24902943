/*
 * Holds the card drawing and the week-cost line shared by the coach slot and the coach choice.
 */
#include "ui/screens/career/train/rows/CoachCard.h"

#include "foundation/util/Utility.h"
#include "ui/screens/career/train/TrainScreenTexts.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/icons/IconUtil.h"

namespace Pellagon::CoachCard {

void Draw(const ConfPersonalTrian& coach, Platform::UI::Image& background, Platform::UI::Image& icon) {
    background.SetSprite(IconUtil::GetTrainPersonalBg(coach.IconBack).name);
    icon.SetSprite(IconUtil::GetTrainPersonalIcon(std::to_string(coach.Icon)).name);
}

// The cost comes in as text so that callers pick the number format: the slot passes thousands
// separators, the choice plain digits.
std::string WeekCost(const std::string& cost) { return Utility::SafeFormat(UIUtil::Local(TrainScreenTexts::KeyWeekCost), cost); }

}  // namespace Pellagon::CoachCard

#pragma once

#include "foundation/config/records/ConfPersonalTrian.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace Pellagon::CoachCard {

// The card background by the coach's tier and the coach's picture.
void Draw(const ConfPersonalTrian& coach, Platform::UI::Image& background, Platform::UI::Image& icon);
// The week-cost line with the cost as given.
std::string WeekCost(const std::string& cost);

}  // namespace Pellagon::CoachCard

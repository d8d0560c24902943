#pragma once

#include "platform/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "ui/screens/career/day7/Day7PrivilegeRewardItem.h"
#include "ui/shell/frame/APanelController.h"

#include <vector>

namespace Pellagon {

// The account's seven-day track: one reward per day opened on the device clock, each claimed once
// by a rewarded video, and a bar of the days opened so far.
class Day7PrivilegeUI : public UIFramework::APanelController<> {
public:
    Platform::UI::Button* closeBtn = nullptr;
    std::vector<Day7PrivilegeRewardItem*> rewardItems;
    Platform::UI::Image* progressBarFgImage = nullptr;

    static void DeclareFields(Platform::FieldList& fields);
    // The bar's fill for the allowed day: a third of a day's share before the first, full from day 7.
    static float Progress(int allowedDay);

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void RefreshRewardList();

    Event<>::Handle close_{};
    Event<>::Handle afterGet_{};
};

}  // namespace Pellagon

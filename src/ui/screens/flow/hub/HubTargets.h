#pragma once

#include <functional>
#include <utility>

#include "foundation/config/enums/ConfArmorEnum.h"
#include "state/Date.h"
#include "ui/screens/career/recover/RecoverUIProperties.h"
#include "ui/shell/frame/ScreenProperties.h"

namespace Pellagon {

// The records of the screens the hub opens with one, kept here until those screens are built.

// The calendar page after a round of a week or more: its button runs the callback.
class CalendarUIProperties : public UIFramework::PanelProperties {
public:
    Date startDate;
    Date endDate;
    std::function<void()> callback;

    CalendarUIProperties() = default;
    CalendarUIProperties(Date startDate, Date endDate, std::function<void()> callback)
        : startDate(startDate), endDate(endDate), callback(std::move(callback)) {}
};

// The lucky-ball shop; from the hub it neither steps a chain nor calls anything back.
class LckyBallUIProperties : public UIFramework::PanelProperties {
public:
    bool needPopNext = false;
    std::function<void()> callback;

    LckyBallUIProperties() = default;
    LckyBallUIProperties(bool needPopNext, std::function<void()> callback)
        : needPopNext(needPopNext), callback(std::move(callback)) {}
};

// The mailbox; needSendRequest fetches the list from the server on opening.
class EmailUIProperties : public UIFramework::PanelProperties {
public:
    bool needSendRequest = false;

    EmailUIProperties() = default;
    explicit EmailUIProperties(bool needSendRequest) : needSendRequest(needSendRequest) {}
};

// The upgrade screen of one piece of equipment other than the bats and the pitch types.
class EquipUpgradeUIProperties : public UIFramework::PanelProperties {
public:
    ConfArmorEnum armorId = ConfArmorEnum::SHOES;
    int level = 0;

    EquipUpgradeUIProperties() = default;
    EquipUpgradeUIProperties(ConfArmorEnum armorId, int level) : armorId(armorId), level(level) {}
};

}  // namespace Pellagon

/*
 * Shows a timeline entry and serves its two buttons. Show looks up the entry's event in the
 * configuration and opens the screen that fits the event's type. The jump button instead changes
 * the loaded role: it computes a date with JumpTarget, stores it, marks the role dirty, has the
 * main UI refreshed and closes the tool panels.
 */
#include "devtools/rows/DevTimelineItem.h"

#include <fmt/format.h>

#include "career/AwardManager.h"
#include "career/popups/PopProperties.h"
#include "devtools/DevTimelineUI.h"
#include "devtools/DevToolsTexts.h"
#include "devtools/DevUI.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/enums/ConfEventTypeEnum.h"
#include "foundation/config/records/ConfEvent.h"
#include "foundation/config/records/ConfTimeline.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/RoleDataExtensions.h"
#include "state/RoleMiniData.h"
#include "ui/screens/career/draft/DraftUI.h"
#include "ui/screens/flow/season/MemorialDayUI.h"
#include "ui/screens/flow/season/MvpUI.h"
#include "ui/screens/flow/season/OpeningDayUI.h"
#include "ui/shell/dialogs/PopPanelProperties.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {

void DevTimelineItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("nameText", &DevTimelineItem::nameText)
        .Add("timeText", &DevTimelineItem::timeText)
        .Add("showBtn", &DevTimelineItem::showBtn)
        .Add("jumpBtn", &DevTimelineItem::jumpBtn);
}

void DevTimelineItem::SetData(int /*index*/, const DevTimelineItemData& row) {
    // The jump handler reads this field at the moment of the click, so it must follow the row now
    // shown.
    entryId = row.Id;
    nameText->SetText(row.Name);
    timeText->SetText(row.Time);
    showBtn->onClick.Clear();
    // Show is static and gets a copy of the id, so this listener needs neither the item nor the
    // row.
    showBtn->onClick.Add([id = row.Id] { Show(id); });
    jumpBtn->onClick.Clear();
    jumpBtn->onClick.Add([this] { OnClickJumpBtn(); });
}

void DevTimelineItem::Show(int entryId) {
    ConfigManger& config = ConfigManger::Instance();
    const auto entry = config.GetTimelineById(entryId);
    // A missing entry and a missing event both end as a null event; the log then gives event id 0
    // when the entry itself was not found.
    const auto event = entry ? config.GetEventById(entry->EventId) : nullptr;
    if (!event) {
        BaseDebug::LogError(fmt::format(DevToolsTexts::TimelineWithoutEvent, entryId, entry ? entry->EventId : 0));
        return;
    }
    UIController& ui = UIController::Instance();
    switch (static_cast<ConfEventTypeEnum>(event->EventTypeId)) {
        case ConfEventTypeEnum::OpeningDay: ui.ShowPanel<OpeningDayUI>(); return;
        case ConfEventTypeEnum::AllStarBattle: return;
        case ConfEventTypeEnum::AwardHOF: ui.OpenPanel(std::string(DevToolsTexts::HOFUIId)); return;
        case ConfEventTypeEnum::AwardDraft: ui.ShowPanel<DraftUI>(); return;
        case ConfEventTypeEnum::AwardLeagueMVP: {
            // The ballot is made for the year of the role's current date, so jumping to another
            // year changes whose awards are shown.
            auto ballot = AwardManager::Instance().MakeMVPPlayers(FastLink::Today().Year());
            ui.ShowPanel<MvpUI>(PopPanelProperties::Wrap(
                std::make_shared<MvpUIProperties>(FastLink::RoleMiniData()->leagueLevel, std::move(ballot))));
            return;
        }
        case ConfEventTypeEnum::No42Day: ui.ShowPanel<MemorialDayUI>(); return;
        // Event types without a case get a tip carrying their type number.
        default:
            UIUtil::ShowTip(Utility::SafeFormat(UIUtil::Local(DevToolsTexts::KeyEventWithoutScreen), event->EventTypeId));
    }
}

// An entry dated today does not count as ahead. From 10 March 2025, an entry on 15 April gives 14
// April 2025, while one on 10 March gives 9 March 2026.
Date DevTimelineItem::JumpTarget(const Date& today, int month, int day) {
    const bool ahead = today.Month() < month || (today.Month() == month && today.Day() < day);
    // The day is subtracted from a full date so that month and year borders work out: an entry on
    // 1 January, seen from March 2025, gives 31 December 2025. On the eve of an entry the target
    // is today itself.
    return Date(ahead ? today.Year() : today.Year() + 1, month, day).AddDays(-1);
}

void DevTimelineItem::OnClickJumpBtn() {
    CrashLogManager::Instance().LogButtonTrig(DevToolsTexts::DevTimelineUIName, DevToolsTexts::JumpButtonName);
    const auto entry = ConfigManger::Instance().GetTimelineById(entryId);
    if (!entry)
        return;
    // A role must be loaded by now; only the timeline entry is checked for null.
    Data::RoleData& role = *FastLink::RoleData();
    const Date target = JumpTarget(FastLink::Today(), entry->Month, entry->Day);
    // The date is set before the refresh is raised, so listeners that read the role's day see the
    // new one.
    role.SetToday(target);
    UIUtil::ShowTip(Utility::SafeFormat(UIUtil::Local(DevToolsTexts::KeyJumped), target.ToShortString()));
    Data::RoleDataExtensions::MarkDirty(role);
    ActionManager::Main::RefreshMainUI.Raise();
    UIController::Instance().HidePanel<DevTimelineUI>();
    // The tools open from the panel in the game, and alone in tests.
    if (UIController::Instance().IsPanelShow<DevUI>())
        UIController::Instance().HidePanel<DevUI>();
}

}  // namespace Pellagon

/*
 * Fills the seven-day track and its bar at each OnPropertiesSet, and rebuilds the rows whenever
 * AfterGet reports a claim. The rows run their own claims; the screen only supplies each with a
 * day and a reward.
 */
#include "ui/screens/career/day7/Day7PrivilegeUI.h"

#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/Conf7Days.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/CrashLogManager.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/career/day7/Day7ScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"

#include <algorithm>

namespace Pellagon {

void Day7PrivilegeUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("safeArea/closeBtn", &Day7PrivilegeUI::closeBtn)
        .Bind("safeArea/progressBar/fill", &Day7PrivilegeUI::progressBarFgImage)
        .Add("rewardItems", &Day7PrivilegeUI::rewardItems);
}

// Each day adds 2/15 and day 0 starts at 1/15, half a step. Day 3 gives 7/15, about 0.47; day 7
// gives 15/15; day 8 would give 17/15 and is capped at 1.
float Day7PrivilegeUI::Progress(int allowedDay) { return std::min(1.0f, (2.0f * allowedDay + 1) / 15.0f); }

void Day7PrivilegeUI::OnPropertiesSet() {
    RefreshRewardList();
    progressBarFgImage->fillAmount = Progress(FastLink::GameData()->GetAllowDay());
}

void Day7PrivilegeUI::RefreshRewardList() {
    const auto& days = ConfigManger::Instance().GetAllConf7Days();
    // Stops at the shorter list, so extra config rows or extra widgets are left alone.
    for (std::size_t i = 0; i < days.size() && i < rewardItems.size(); ++i) {
        const std::vector<ItemData> rewards = ItemData::Parse(days[i]->FreeRewards);
        // The day is the row's position plus one, so the config order matters. Only the first
        // parsed reward is used; none gives nullopt, which hides the reward.
        rewardItems[i]->SetData(static_cast<int>(i) + 1,
                                rewards.empty() ? std::nullopt : std::optional<ItemData>(rewards.front()));
    }
}

void Day7PrivilegeUI::AddListeners() {
    close_ = closeBtn->onClick.Add([] {
        CrashLogManager::Instance().LogButtonTrig(Day7ScreenTexts::Day7PrivilegeUIName, ScreenTexts::CloseButtonName);
        AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
        UIController::Instance().HidePanel<Day7PrivilegeUI>();
    });
    // Only the rows are rebuilt; the bar depends on the allowed day, not on claims.
    afterGet_ = ActionManager::Day7UI::AfterGet.Add([this] { RefreshRewardList(); });
}

void Day7PrivilegeUI::RemoveListeners() {
    closeBtn->onClick.Remove(close_);
    ActionManager::Day7UI::AfterGet.Remove(afterGet_);
}

}  // namespace Pellagon

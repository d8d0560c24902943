/*
 * Shows a list of rewards in a grid whose cells are made on demand and reused between showings.
 * OnPropertiesSet clears the closing mark and fills the grid, and the close button sets the mark
 * and leaves the closing itself to the next frame. The record's callback runs after the window has
 * closed, which lets it open this same window again.
 */
#include "ui/screens/flow/windows/ObtainItemsUI.h"

#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/AsyncTaskUtil.h"
#include "ui/screens/flow/FlowTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

#include <algorithm>

namespace Pellagon {

void ObtainItemsUI::DeclareFields(Platform::FieldList& fields) {
    AWindowController::DeclareFields(fields);
    fields.Bind("Panel/scrollView", &ObtainItemsUI::scrollView)
        .Bind("Panel/scrollView/Viewport/itemParent", &ObtainItemsUI::itemParent)
        .Bind("Panel/itemTemplate", &ObtainItemsUI::itemTemplate)
        .Bind("Panel/closeBtn", &ObtainItemsUI::closeBtn)
        .Bind(".", &ObtainItemsUI::anim);
}

float ObtainItemsUI::HolderHeight(const Platform::UI::GridLayoutGroup& grid, int count) {
    // Rounds up to whole rows: 5 items give 8 / 4 = 2 and 9 give 12 / 4 = 3, while 0 items give 0
    // and are raised to MinRows.
    const int rows = std::max(MinRows, (count + Columns - 1) / Columns);
    const float height = static_cast<float>(rows) * grid.cellSize.y + static_cast<float>(rows - 1) * grid.spacing.y +
                         static_cast<float>(grid.paddingTop + grid.paddingBottom);
    // With cells 150 high, spacing 10 and padding 20 + 20, three rows need 450 + 20 + 40 = 510;
    // two need 350 and are raised to 380.
    return std::max(MinHeight, height);
}

void ObtainItemsUI::OnPropertiesSet() {
    closing_ = false;
    SetRewards();
    AudioManager::Instance().PlayEffect(FlowTexts::RewardSound, 1);
}

void ObtainItemsUI::SetRewards() {
    const std::vector<ItemData>& items = properties->itemDatas;
    itemTemplate->SetActive(false);
    for (std::size_t i = 0; i < items.size(); ++i)
        Cell(i).SetData(items[i]);
    // Cells are kept, not destroyed: after 9 items a list of 3 hides cells 3 to 8, which would
    // otherwise still show old rewards.
    for (std::size_t i = items.size(); i < cells_.size(); ++i)
        cells_[i]->Object().SetActive(false);
    auto& holder = Platform::UI::RectOf(itemParent->Object());
    holder.SetSizeDelta({0, HolderHeight(*itemParent, static_cast<int>(items.size()))});
    // Reset once the holder has its new height, so the list does not keep the scroll position of
    // an earlier showing.
    scrollView->SetVerticalNormalizedPosition(1);
}

RewardItem& ObtainItemsUI::Cell(std::size_t index) {
    // Grows the pool up to the index asked for. The template has to carry a RewardItem, since the
    // stored pointer is dereferenced on return.
    while (cells_.size() <= index) {
        Platform::GameObject& made =
            itemParent->Object().OwnerScene().Instantiate(*itemTemplate, &itemParent->Object());
        cells_.push_back(made.GetComponent<RewardItem>());
    }
    return *cells_[index];
}

void ObtainItemsUI::AddListeners() { closeClick_ = closeBtn->onClick.Add([this] { OnClickCloseBtn(); }); }

void ObtainItemsUI::RemoveListeners() { closeBtn->onClick.Remove(closeClick_); }

// Closing waits a frame; a second press in that frame would close the next queued window too.
void ObtainItemsUI::OnClickCloseBtn() {
    if (closing_) {
        BaseDebug::Log(FlowTexts::RewardCloseTwice);
        return;
    }
    closing_ = true;
    CrashLogManager::Instance().LogButtonTrig(ShellTexts::ObtainItemsUIId, FlowTexts::CloseBtn);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // Copied and captured by value, so the next frame uses this showing's callback whatever the
    // window's record holds by then.
    std::function<void()> callback = properties->closeCallback;
    AsyncTaskUtil::RunNextFrame([callback] {
        // The close must come first: after the callback it would hit the list that the callback
        // has just opened.
        UIController::Instance().CloseWindow<ObtainItemsUI>();
        if (callback)
            callback();
    });
}

// A window that has shown goes only with its frame: the rewards queued for it, and the mark that
// it shows, go too, so that a frame made later opens its own.
void ObtainItemsUI::OnDestroy() {
    if (properties)
        UIUtil::ClearAllRewardInQueue();
    AWindowController::OnDestroy();
}

}  // namespace Pellagon

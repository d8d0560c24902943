/*
 * Builds the role selection's rows and keeps the chosen role visible. SetData rebuilds the places
 * from the game's data, hands them to listData and scrolls if needed; each holder then passes its
 * place and the selected role id to the row component.
 */
#include "ui/shell/list/SelectRoleListView.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/core/BaseDebug.h"
#include "state/DataManager.h"
#include "ui/shell/ShellTexts.h"

namespace Pellagon {

void SelectRoleListView::Start() {
    ListView::Start();
    // Replays the id stored by an earlier SetData, which returns before building anything until
    // the view is initialized.
    SetData(selectRoleId);
}

void SelectRoleListView::SetData(int roleId) {
    selectRoleId = roleId;
    if (!IsInitialized())
        return;
    std::vector<VOSelectRoleItemData> slots = GetSelectRoleListViewList();
    BaseDebug::Log(fmt::format(ShellTexts::RoleSlotsCount, slots.size()));
    // The places are moved away here, so the count is logged before this and the search below
    // reads listData.
    listData.ResetItems(std::move(slots));
    const auto& shown = listData.List();
    auto selected = std::find_if(shown.begin(), shown.end(), [roleId](const auto& slot) { return slot.roleId == roleId; });
    int index = int(selected - shown.begin());
    // An unknown role id leaves the scroll position alone, as does a place already on screen.
    if (selected != shown.end() && VisibleHolder(index) == nullptr)
        ScrollTo(index);
}

std::vector<VOSelectRoleItemData> SelectRoleListView::GetSelectRoleListViewList() const {
    auto& data = Data::DataManager::Instance();
    std::vector<VOSelectRoleItemData> slots;
    for (const auto& summary : data.RoleMiniDataList())
        slots.emplace_back(false, summary);
    // Missing game data counts as no unlocked places.
    int unlocked = data.GameData ? data.GameData->unlockedRoleCount : 0;
    int count = int(slots.size());
    while (count <= MaxPlaces && count <= unlocked) {
        slots.emplace_back(false, nullptr);
        ++count;
    }
    if (count <= MaxPlaces)
        slots.emplace_back(true, nullptr);
    return slots;
}

std::unique_ptr<Platform::UI::ViewsHolder> SelectRoleListView::CreateViewsHolder(int index) {
    auto holder = std::make_unique<SelectRoleItemViewsHolder>();
    holder->Init(*rowTemplate, Content().Object(), index);
    return holder;
}

void SelectRoleListView::UpdateViewsHolder(Platform::UI::ViewsHolder& holder) {
    auto& typed = static_cast<SelectRoleItemViewsHolder&>(holder);
    if (typed.slot != nullptr)
        typed.slot->SetData(listData[holder.itemIndex], selectRoleId);
}

}  // namespace Pellagon

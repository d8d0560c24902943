/*
 * Shows the honours of one type as rows of a list. SetData picks the type, GetHonorData filters,
 * sorts and cuts the configured honours into lines, and the holders fill their line component from
 * listData.
 */
#include "ui/shell/list/HonorRoomListView.h"

#include <algorithm>

#include "foundation/config/ConfigManger.h"

namespace Pellagon {

void HonorRoomListView::Start() {
    ListView::Start();
    // Passing true keeps a type chosen earlier: if nowType is already Team, Personal is ignored.
    SetData(HonorType::Personal, true);
}

void HonorRoomListView::SetData(HonorType type, bool isInStart) {
    if (!isInStart)
        nowType = type;
    if (!IsInitialized())
        return;
    listData.ResetItems(GetHonorData(nowType));
}

const std::vector<ConfRows<ConfHonor>>& HonorRoomListView::GetHonorData(HonorType type) {
    if (auto found = honorDataDict_.find(type); found != honorDataDict_.end())
        return found->second;
    ConfRows<ConfHonor> honors;
    for (const auto& honor : ConfigManger::Instance().GetAllConfHonor())
        if (honor->AwardType == static_cast<int>(type))
            honors.push_back(honor);
    // The stable sort leaves honours with equal Order in their configured sequence.
    std::stable_sort(honors.begin(), honors.end(), [](const auto& a, const auto& b) { return a->Order < b->Order; });
    std::vector<ConfRows<ConfHonor>> lines;
    // Seven honours become lines of 3, 3 and 1; none give no lines.
    for (std::size_t start = 0; start < honors.size(); start += LineLength) {
        auto end = honors.begin() + std::ptrdiff_t(std::min(start + LineLength, honors.size()));
        lines.emplace_back(honors.begin() + std::ptrdiff_t(start), end);
    }
    // References into a std::map survive later insertions, so earlier returned lines stay valid.
    return honorDataDict_.emplace(type, std::move(lines)).first->second;
}

std::unique_ptr<Platform::UI::ViewsHolder> HonorRoomListView::CreateViewsHolder(int index) {
    auto holder = std::make_unique<HonorItemViewsHolder>();
    holder->Init(*rowTemplate, Content().Object(), index);
    return holder;
}

void HonorRoomListView::UpdateViewsHolder(Platform::UI::ViewsHolder& holder) {
    auto& typed = static_cast<HonorItemViewsHolder&>(holder);
    if (typed.line != nullptr)
        typed.line->SetData(listData[holder.itemIndex]);
}

}  // namespace Pellagon

/*
 * Shows a mail's rewards as rows filled by index. Rewards set before the view has started are kept
 * in rewardList, and Start passes them in again.
 */
#include "ui/screens/career/mail/EmailRewardListView.h"

namespace Pellagon {

void EmailRewardListView::Start() {
    parameters.itemPrefab = rowTemplate;
    ListView::Start();
    SetData(rewardList);
}

void EmailRewardListView::SetData(std::vector<EmailRewardModel> list, int /*state*/) {
    rewardList = std::move(list);
    if (!IsInitialized())
        return;
    // Replaced before ResetRows, which takes the row count from this list and reads its models by
    // index.
    parameters.data = rewardList;
    ResetRows();
}

void EmailRewardListView::ResetRows() {
    rows_.Reset(int(parameters.data.size()), [this](int index) { return parameters.data[std::size_t(index)]; });
    ResetItems(rows_.Count());
}

std::unique_ptr<Platform::UI::ViewsHolder> EmailRewardListView::CreateViewsHolder(int index) {
    auto holder = std::make_unique<EmailRewardViewsHolder>();
    holder->Init(*parameters.itemPrefab, Content().Object(), index);
    return holder;
}

void EmailRewardListView::UpdateViewsHolder(Platform::UI::ViewsHolder& holder) {
    auto& row = static_cast<EmailRewardViewsHolder&>(holder);
    if (row.rewardItemEmail == nullptr)
        return;
    const EmailRewardModel& model = rows_.At(holder.itemIndex);
    row.rewardItemEmail->SetData(model.itemData);
    // Set for either state, so a row filled again with an unclaimed reward does not keep an
    // earlier mark.
    row.rewardItemEmail->SetGet(model.state == 1);
}

}  // namespace Pellagon

/*
 * Feeds mails into a list of rows that are built and filled by index. SetData may come before
 * Start: the mails are then only kept, and Start passes them in again once the base view is set
 * up.
 */
#include "ui/screens/career/mail/EmailListView.h"

namespace Pellagon {

void EmailListView::Start() {
    // Set before the base starts, since CreateViewsHolder dereferences it for each row.
    parameters.itemPrefab = rowTemplate;
    ListView::Start();
    SetData(emailList);
}

void EmailListView::SetData(std::vector<EmailData> list) {
    emailList = std::move(list);
    if (!IsInitialized())
        return;
    parameters.data = emailList;
    ResetRows();
}

void EmailListView::ResetRows() {
    rows_.Reset(int(parameters.data.size()), [this](int index) { return parameters.data[std::size_t(index)]; });
    ResetItems(rows_.Count());
}

std::unique_ptr<Platform::UI::ViewsHolder> EmailListView::CreateViewsHolder(int index) {
    auto holder = std::make_unique<EmailItemViewsHolder>();
    holder->Init(*parameters.itemPrefab, Content().Object(), index);
    return holder;
}

void EmailListView::UpdateViewsHolder(Platform::UI::ViewsHolder& holder) {
    auto& row = static_cast<EmailItemViewsHolder&>(holder);
    if (row.emailItem != nullptr)
        row.emailItem->SetData(rows_.At(holder.itemIndex));
}

}  // namespace Pellagon

/*
 * Declares the mailbox list, its row holder and its parameters. The list hands out mails by index
 * through rows_, and each holder finds the EmailItem that draws its mail.
 */
#pragma once

#include "platform/ui/ListView.h"
#include "state/EmailData.h"
#include "ui/screens/career/mail/LazyRows.h"
#include "ui/screens/career/mail/rows/EmailItem.h"

#include <memory>
#include <vector>

namespace Pellagon {

struct EmailItemParams {
    // Null until Start sets it from the row template; no holder may be created before that.
    const Platform::GameObject* itemPrefab = nullptr;
    std::vector<EmailData> data;
};

class EmailItemViewsHolder : public Platform::UI::ViewsHolder {
public:
    EmailItem* emailItem = nullptr;

    // Stays null when the row has no EmailItem on its root; UpdateViewsHolder then leaves that row
    // unfilled.
    void CollectViews() override { emailItem = root->GetComponent<EmailItem>(); }
};

// The rows of the mailbox, one per mail.
class EmailListView : public Platform::UI::ListView {
public:
    EmailItemParams parameters;
    std::vector<EmailData> emailList;

    static void DeclareFields(Platform::FieldList& fields) { ListView::DeclareFields(fields); }

    // Keeps the mails; once the view runs, its rows show them.
    void SetData(std::vector<EmailData> list);
    void Start() override;

protected:
    std::unique_ptr<Platform::UI::ViewsHolder> CreateViewsHolder(int index) override;
    void UpdateViewsHolder(Platform::UI::ViewsHolder& holder) override;

private:
    void ResetRows();

    LazyRows<EmailData> rows_;
};

}  // namespace Pellagon

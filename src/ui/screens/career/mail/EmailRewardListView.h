#pragma once

#include "platform/ui/ListView.h"
#include "ui/screens/career/mail/EmailOpenUIProperties.h"
#include "ui/screens/career/mail/LazyRows.h"
#include "ui/screens/career/widgets/RewardItem.h"

#include <memory>
#include <vector>

namespace Pellagon {

struct EmailRewardParams {
    const Platform::GameObject* itemPrefab = nullptr;
    std::vector<EmailRewardModel> data;
};

class EmailRewardViewsHolder : public Platform::UI::ViewsHolder {
public:
    RewardItem* rewardItemEmail = nullptr;

    void CollectViews() override { rewardItemEmail = root->GetComponent<RewardItem>(); }
};

// The rewards of one mail, each with the claimed mark once the mail is read.
class EmailRewardListView : public Platform::UI::ListView {
public:
    EmailRewardParams parameters;
    std::vector<EmailRewardModel> rewardList;

    static void DeclareFields(Platform::FieldList& fields) { ListView::DeclareFields(fields); }

    // The state argument is not used: each model carries the mail's state.
    void SetData(std::vector<EmailRewardModel> list, int state = 0);
    void Start() override;

protected:
    std::unique_ptr<Platform::UI::ViewsHolder> CreateViewsHolder(int index) override;
    void UpdateViewsHolder(Platform::UI::ViewsHolder& holder) override;

private:
    void ResetRows();

    LazyRows<EmailRewardModel> rows_;
};

}  // namespace Pellagon

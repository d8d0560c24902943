#pragma once

#include "platform/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/career/contract/ContractListItemData.h"
#include "ui/shell/list/MyListViewItemBase.h"

#include <optional>

namespace Pellagon {

// One contract in the list: club, date, tags, annual salary and days left; its button opens the
// paper. An unread contract shows its red dot until the list is built again and is marked read
// when first drawn.
class ContractListItem : public MyListViewItemBase<ContractListItemData> {
public:
    std::optional<ContractListItemData> data;
    Platform::UI::Image* teamIconImageImage = nullptr;
    Platform::GameObject* tagPanel = nullptr;
    Platform::UI::Text* tagRunningText = nullptr;
    Platform::UI::Text* tagNewText = nullptr;
    Platform::UI::Text* tagExtendText = nullptr;
    Platform::UI::Text* teamNameText = nullptr;
    Platform::UI::Text* teamDivisionText = nullptr;
    Platform::UI::Text* dateText = nullptr;
    Platform::UI::Text* descText = nullptr;
    Platform::UI::Text* expireText = nullptr;
    Platform::UI::Button* viewButton = nullptr;
    Platform::UI::Button* rejectedButton = nullptr;
    Platform::GameObject* redDot = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(int index, const ContractListItemData& shown) override;
    void RefreshUI();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClickView();
    void OnClickRejected();

    Event<>::Handle view_{};
    Event<>::Handle rejected_{};
};

}  // namespace Pellagon

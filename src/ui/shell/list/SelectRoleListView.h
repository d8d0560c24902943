#pragma once

#include <memory>
#include <vector>

#include "platform/ui/ListData.h"
#include "platform/ui/ListView.h"
#include "state/dtos/VOSelectRoleItemData.h"
#include "ui/shell/list/ISelectRoleItem.h"

namespace Pellagon {

class SelectRoleItemViewsHolder : public Platform::UI::ViewsHolder {
public:
    ISelectRoleItem* slot = nullptr;

    void CollectViews() override { slot = root->GetComponent<ISelectRoleItem>(); }
};

// The role selection's places: the saved roles, the free places the account has unlocked, and the
// locked place while there is room for one.
class SelectRoleListView : public Platform::UI::ListView {
public:
    static constexpr int MaxPlaces = 25;

    Platform::UI::ListData<VOSelectRoleItemData> listData{*this};
    int selectRoleId = -1;

    // Rebuilds the places and brings the selected role's place into view.
    void SetData(int roleId);
    std::vector<VOSelectRoleItemData> GetSelectRoleListViewList() const;

    void Start() override;

protected:
    std::unique_ptr<Platform::UI::ViewsHolder> CreateViewsHolder(int index) override;
    void UpdateViewsHolder(Platform::UI::ViewsHolder& holder) override;
};

}  // namespace Pellagon

#pragma once

#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/ListData.h"
#include "platform/ui/ListView.h"
#include "ui/shell/list/IHonorLineItem.h"

namespace Pellagon {

enum class HonorType { Personal = 1, Team = 2 };

constexpr auto EnumNames(HonorType) {
    return std::array{std::pair{HonorType::Personal, "Personal"}, std::pair{HonorType::Team, "Team"}};
}

class HonorItemViewsHolder : public Platform::UI::ViewsHolder {
public:
    IHonorLineItem* line = nullptr;

    void CollectViews() override { line = root->GetComponent<IHonorLineItem>(); }
};

// The honour room: the honours of one type in lines of three, by their order.
class HonorRoomListView : public Platform::UI::ListView {
public:
    static constexpr std::size_t LineLength = 3;

    HonorType nowType = HonorType::Personal;
    Platform::UI::ListData<ConfRows<ConfHonor>> listData{*this};

    // The type asked for before the view starts is the one it shows when it starts.
    void SetData(HonorType type, bool isInStart = false);
    // Built on the first ask for the type, then kept.
    const std::vector<ConfRows<ConfHonor>>& GetHonorData(HonorType type);

    void Start() override;

protected:
    std::unique_ptr<Platform::UI::ViewsHolder> CreateViewsHolder(int index) override;
    void UpdateViewsHolder(Platform::UI::ViewsHolder& holder) override;

private:
    std::map<HonorType, std::vector<ConfRows<ConfHonor>>> honorDataDict_;
};

}  // namespace Pellagon

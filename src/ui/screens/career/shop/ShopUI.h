#pragma once

#include "platform/Event.h"
#include "platform/effects/SkeletonFigure.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/career/shop/ShopDailyItem.h"
#include "ui/screens/career/widgets/OwnPanel.h"
#include "ui/shell/frame/APanelController.h"

#include <vector>

namespace Pellagon {

// Where diamonds are spent: the shop box, one or ten at a time, opened at once with the bag's
// animation, and from MiPB on the daily offers of the current rotation.
class ShopUI : public UIFramework::APanelController<> {
public:
    Platform::UI::ScrollRect* scrollView = nullptr;
    Platform::UI::Button* returnBtn = nullptr;
    Platform::UI::Button* buyTenBtn = nullptr;
    Platform::UI::Button* buyOneBtn = nullptr;
    Platform::UI::Text* onePrice = nullptr;
    Platform::UI::Text* tenPrice = nullptr;
    Platform::SkeletonFigure* bagFigure = nullptr;
    OwnPanel* ownPanel = nullptr;
    Platform::GameObject* dailyItemPanel = nullptr;
    std::vector<ShopDailyItem*> dailyItems;
    bool isPlayingFragmentAmin = false;
    Platform::Sequence fragmentAmin;

    static void DeclareFields(Platform::FieldList& fields);

    void BuyShopBox(bool isTen);

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void SetBoxInfo();
    void StopBoxSequence();
    void SetDailyShop();
    void PlayBoxSequence(std::vector<ItemData> items);
    void Tap(std::string_view button);

    Event<>::Handle return_{};
    Event<>::Handle one_{};
    Event<>::Handle ten_{};
};

}  // namespace Pellagon

/*
 * Shows one owned count, written at once by RefreshUI or rolled up after a stock change. A change
 * sets needAnim and queues a callback for the next frame, which starts the roll if the flag is
 * still set. The first callback clears the flag, so further ones from the same frame do nothing,
 * and RefreshUI clears it to cancel the roll.
 */
#include "ui/screens/career/widgets/OwnPanelGoodsItem.h"

#include "foundation/util/AsyncTaskUtil.h"
#include "foundation/util/Utility.h"
#include "platform/tween/TweenEngine.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/career/CareerScreenTexts.h"
#include "ui/screens/career/widgets/ItemCell.h"
#include "ui/shell/anim/AnimationExtensions.h"

#include <memory>

namespace Pellagon {

void OwnPanelGoodsItem::DeclareFields(Platform::FieldList& fields) {
    StockCell::DeclareFields(fields);
    fields.Add("ownCountText", &OwnPanelGoodsItem::ownCountText)
        .Add("lineImage", &OwnPanelGoodsItem::lineImage);
}

void OwnPanelGoodsItem::SetData(const ItemData& item, bool isEnd) {
    itemData = item;
    isEndItem = isEnd;
    RefreshUI();
}

void OwnPanelGoodsItem::RefreshUI() {
    if (!itemData)
        return;
    // The roll has to stop before the text is written, or its next step would overwrite the count
    // set below.
    Platform::TweenEngine::Current().Kill(*ownCountText);
    needAnim = false;
    ItemCell::ShowIcon(*iconImage, *itemData);
    ownCountText->SetText(ScreenTexts::CountText(ItemCell::OwnCount(*itemData)));
    lineImage->Object().SetActive(!isEndItem);
}

void OwnPanelGoodsItem::SetNeedAnimRefrshCount() {
    needAnim = true;
    // The callback may run after the cell is gone, so it checks a weak pointer before it touches
    // this.
    std::weak_ptr<Platform::Component> alive = weak_from_this();
    AsyncTaskUtil::RunNextFrame([this, alive] {
        if (auto self = alive.lock(); self && !IsDestroyed())
            CheckNeedRefreshNextFrame();
    });
}

void OwnPanelGoodsItem::CheckNeedRefreshNextFrame() {
    if (!needAnim)
        return;
    needAnim = false;
    RefreshByAnim();
}

void OwnPanelGoodsItem::RefreshByAnim() {
    if (!itemData)
        return;
    Platform::TweenEngine::Current().Kill(*ownCountText);
    // The start is read back from the text, so an interrupted roll goes on from where it stopped:
    // halted at 120 with 300 now owned, it runs from 120 to 300.
    const std::int64_t shown = Utility::ToFormattedLong(ownCountText->GetText());
    AnimationExtensions::DOChangeNumberN0(*ownCountText, ItemCell::OwnCount(*itemData), kRollSeconds, shown);
}

std::string_view OwnPanelGoodsItem::CellName() const { return CareerScreenTexts::OwnPanelGoodsItemName; }

}  // namespace Pellagon

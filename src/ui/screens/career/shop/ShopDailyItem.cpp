/*
 * Draws one daily offer and handles clicks on its buy and detail buttons. SetData stores the offer
 * that later clicks work on, so it must run before the first click. A purchase exchanges diamonds
 * for the reward, swaps the button for the sold-out mark and records the offer's id in the
 * account, from where ShopUI reads it when it next fills the rows. The button callbacks live from
 * OnEnable to OnDisable.
 */
#include "ui/screens/career/shop/ShopDailyItem.h"

#include "career/CareerTexts.h"
#include "career/GameLogic.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "state/GameDataExtensions.h"
#include "career/IItemManager.h"
#include "state/ItemData.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/career/shop/ShopScreenTexts.h"
#include "ui/screens/career/widgets/ItemCell.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIUtil.h"

#include <fmt/format.h>

#include <string>

namespace Pellagon {
namespace {

namespace T = ShopScreenTexts;

void Tap(std::string_view button) {
    CrashLogManager::Instance().LogButtonTrig(T::ShopDailyItemName, button);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
}

}  // namespace

void ShopDailyItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("itemIcon", &ShopDailyItem::itemIcon)
        .Add("itemCountText", &ShopDailyItem::itemCountText)
        .Add("itemNameText", &ShopDailyItem::itemNameText)
        .Add("diamondCountText", &ShopDailyItem::diamondCountText)
        .Add("offPanel", &ShopDailyItem::offPanel)
        .Add("offText", &ShopDailyItem::offText)
        .Add("buyBtn", &ShopDailyItem::buyBtn)
        .Add("soldOutTag", &ShopDailyItem::soldOutTag)
        .Add("detailBtn", &ShopDailyItem::detailBtn);
}

void ShopDailyItem::SetData(const ConfShopDaily& offer, bool bought) {
    conf = offer;
    isBuyed = bought;
    ShowSoldOut(bought);
    diamondCountText->SetText(std::to_string(offer.Diamond));
    // An Off of 0 hides the panel, and the old text in it stays unseen.
    offPanel->SetActive(offer.Off > 0);
    if (offer.Off > 0)
        offText->SetText(fmt::format("{}{}", offer.Off, T::OffSuffix));
    // A bundle of several items has art of its own; only a single item is drawn from its row.
    const std::vector<ItemData> rewards = ItemData::Parse(offer.Reward);
    if (rewards.size() != 1)
        return;
    ItemCell::ShowIcon(*itemIcon, rewards.front());
    itemNameText->SetText(rewards.front().GetName());
    // A Count of 5 is shown as x5.
    itemCountText->SetText(fmt::format("{}{}", T::CountPrefix, rewards.front().Count));
}

// Parses the reward text again on every call, since SetData keeps the offer and not the parsed
// items; without an entry both click handlers stop there.
std::optional<ItemData> ShopDailyItem::SoldItem() const {
    const std::vector<ItemData> rewards = ItemData::Parse(conf.Reward);
    if (rewards.empty()) {
        BaseDebug::LogError(fmt::format(T::OfferWithoutReward, T::ShopDailyItemName, "ConfShopDaily", conf.Id));
        return std::nullopt;
    }
    return rewards.front();
}

// Button and mark follow one flag in opposite ways, so exactly one of them is active.
void ShopDailyItem::ShowSoldOut(bool bought) {
    buyBtn->Object().SetActive(!bought);
    soldOutTag->SetActive(bought);
}

void ShopDailyItem::OnClickBuyBtn() {
    Tap(T::BuyButton);
    const std::optional<ItemData> reward = SoldItem();
    if (!reward)
        return;
    const ItemData cost(ConfResourceEnum::DIAMOND, conf.Diamond);
    // Nothing is marked as sold until the exchange has gone through; a refusal leaves the button
    // in place for another try.
    if (!GameLogic::ItemMgr().ExchangeItem(cost, *reward, ItemChangeReason::DailyShop)) {
        UIUtil::ShowTip(UIUtil::Local(CareerTexts::DiamondNotEnoughKey));
        return;
    }
    UIUtil::ShowRewards(*reward);
    ShowSoldOut(true);
    GameData& account = *FastLink::GameData();
    // The id goes in before MarkDirty, so the account is flagged with the purchase already in it.
    account.AddShopDailyBuyed(conf.Id);
    Data::GameDataExtensions::MarkDirty(account);
}

void ShopDailyItem::OnClickDetailBtn() {
    Tap(T::DetailButton);
    if (const std::optional<ItemData> item = SoldItem())
        UIUtil::ShowGoodsTip(item);
}

// The callbacks capture this, so OnDisable has to take them off again through the stored handles.
void ShopDailyItem::OnEnable() {
    if (buyBtn != nullptr)
        buy_ = buyBtn->onClick.Add([this] { OnClickBuyBtn(); });
    if (detailBtn != nullptr)
        detail_ = detailBtn->onClick.Add([this] { OnClickDetailBtn(); });
}

void ShopDailyItem::OnDisable() {
    if (buyBtn != nullptr)
        buyBtn->onClick.Remove(buy_);
    if (detailBtn != nullptr)
        detailBtn->onClick.Remove(detail_);
}

}  // namespace Pellagon

/*
 * Sells shop boxes and fills the daily offers. When its properties arrive the panel resets its
 * scroll position, prices, bag animation and daily rows. A box purchase runs from the button
 * through a price check and the item manager to a timed sequence that opens the bag, shows the
 * items and returns to idle. isPlayingFragmentAmin is the lock between these steps: set when the
 * sequence starts, cleared by its last callback or by StopBoxSequence, it turns away further
 * purchases meanwhile.
 */
#include "ui/screens/career/shop/ShopUI.h"

#include "career/GameLogic.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfShopBox.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "platform/tween/TweenEngine.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "career/IItemManager.h"
#include "state/RoleMiniData.h"
#include "state/ShopManager.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/career/shop/EncodedPrice.h"
#include "ui/screens/career/shop/ShopScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

#include <fmt/format.h>

#include <algorithm>

namespace Pellagon {
namespace {

namespace T = ShopScreenTexts;

constexpr int ShopBoxId = 1;
// The items pop up 0.6 s into the sequence and the lock falls 0.3 s later, so the next box can be
// bought about 0.9 s after the last.
constexpr float OpeningSeconds = 0.6f;
constexpr float AfterRewardSeconds = 0.3f;

// The box row and its price for one or ten boxes; none (logged) when the purchase must be refused.
std::optional<int> BoxPrice(bool isTen) {
    ConfRow<ConfShopBox> box = ConfigManger::Instance().GetConfShopBoxById(ShopBoxId);
    if (!box) {
        BaseDebug::LogError(fmt::format(T::ShopBoxMissing, ShopBoxId));
        return std::nullopt;
    }
    // Must be chosen by the same flag as the value below, so that name and value belong to one
    // column.
    const std::string_view column = isTen ? "TenDiamondEncode" : "DiamondEncode";
    return EncodedPrice{T::ShopUIName, "ConfShopBox", ShopBoxId, column}.Decode(isTen ? box->TenDiamondEncode
                                                                                        : box->DiamondEncode);
}

// A refused price gives an empty text, with no prefix left standing alone.
std::string PriceText(std::optional<int> price) {
    return price ? fmt::format("{}{}", T::CountPrefix, ScreenTexts::CountText(*price)) : std::string();
}

}  // namespace

void ShopUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    const std::string box = "safeArea/scrollView/Viewport/content/box/";
    fields.Bind("safeArea/scrollView", &ShopUI::scrollView)
        .Bind("safeArea/returnBtn", &ShopUI::returnBtn)
        .Bind(box + "buyTenBtn", &ShopUI::buyTenBtn)
        .Bind(box + "buyOneBtn", &ShopUI::buyOneBtn)
        .Bind(box + "buyOneBtn/price", &ShopUI::onePrice)
        .Bind(box + "buyTenBtn/price", &ShopUI::tenPrice)
        .Bind(box + "bagFigure", &ShopUI::bagFigure)
        .Bind("safeArea/ownPanel", &ShopUI::ownPanel)
        .Bind("safeArea/scrollView/Viewport/content/dailyItemPanel", &ShopUI::dailyItemPanel);
}

void ShopUI::OnPropertiesSet() {
    auto summary = FastLink::RoleMiniData();
    // The daily panel shows for levels above CLB only; without a role summary it is hidden.
    dailyItemPanel->SetActive(summary && EnumValue(summary->leagueLevel) > EnumValue(ConfMatchEnum::CLB));
    scrollView->StopMovement();
    scrollView->SetVerticalNormalizedPosition(1);
    ownPanel->SetData({ItemData(ConfResourceEnum::MONEY, 0), ItemData(ConfResourceEnum::DIAMOND, 0)});
    SetBoxInfo();
    StopBoxSequence();
    SetDailyShop();
}

void ShopUI::SetBoxInfo() {
    onePrice->SetText(PriceText(BoxPrice(false)));
    tenPrice->SetText(PriceText(BoxPrice(true)));
}

// A sequence cut short has granted its items already; only its pop-up is lost.
void ShopUI::StopBoxSequence() {
    // Killing the sequence also drops the callback that would clear the flag, so the flag is
    // cleared here; left set, it would make BuyShopBox turn away every click.
    fragmentAmin.Kill();
    fragmentAmin = {};
    isPlayingFragmentAmin = false;
    bagFigure->SetAnimation(0, T::BagIdleAnim, true);
}

void ShopUI::SetDailyShop() {
    std::vector<ConfRow<ConfShopDaily>> offers;
    ShopManager::Instance().GetDailyShopItems(offers);
    // The rows are collected once, in child order, and reused when the panel is filled again.
    if (dailyItems.empty())
        for (const auto& child : dailyItemPanel->Children())
            if (auto* row = child->GetComponent<ShopDailyItem>())
                dailyItems.push_back(row);
    const std::vector<int> bought = FastLink::GameData()->GetShopDailyBuyed();
    // Offers meet rows by position and the shorter list ends the loop: 3 offers on 5 rows fill
    // rows 0 to 2.
    for (std::size_t i = 0; i < dailyItems.size() && i < offers.size(); ++i)
        dailyItems[i]->SetData(*offers[i], std::find(bought.begin(), bought.end(), offers[i]->Id) != bought.end());
}

void ShopUI::BuyShopBox(bool isTen) {
    // The price is checked before the item manager is called, so a box without a usable price is
    // turned away with no purchase begun.
    if (isPlayingFragmentAmin || !BoxPrice(isTen))
        return;
    std::vector<ItemData> items;
    const std::string refusal = GameLogic::ItemMgr().BuyShopBox(items, isTen, false, ShopBoxId);
    // An empty string means success; any other is the reason shown to the player.
    if (!refusal.empty()) {
        UIUtil::ShowTip(refusal);
        return;
    }
    PlayBoxSequence(std::move(items));
}

void ShopUI::PlayBoxSequence(std::vector<ItemData> items) {
    isPlayingFragmentAmin = true;
    fragmentAmin.Kill();
    // The reward callback takes over the moved items because it runs after this method has
    // returned.
    fragmentAmin = Platform::TweenEngine::Current().NewSequence();
    fragmentAmin.AppendCallback([this] { bagFigure->SetAnimation(0, T::BagOpenAnim, false); })
        .AppendInterval(OpeningSeconds)
        .AppendCallback([items = std::move(items)] { UIUtil::ShowRewards(items); })
        .AppendInterval(AfterRewardSeconds)
        .AppendCallback([this] {
            bagFigure->SetAnimation(0, T::BagIdleAnim, true);
            isPlayingFragmentAmin = false;
        });
}

void ShopUI::Tap(std::string_view button) {
    CrashLogManager::Instance().LogButtonTrig(T::ShopUIName, button);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
}

// Each click is logged before it is acted on, so refused purchases are logged as well.
void ShopUI::AddListeners() {
    return_ = returnBtn->onClick.Add([this] {
        Tap(ScreenTexts::ReturnButtonName);
        UIController::Instance().HidePanel<ShopUI>();
    });
    one_ = buyOneBtn->onClick.Add([this] {
        Tap(T::BuyOneButton);
        BuyShopBox(false);
    });
    ten_ = buyTenBtn->onClick.Add([this] {
        Tap(T::BuyTenButton);
        BuyShopBox(true);
    });
}

void ShopUI::RemoveListeners() {
    returnBtn->onClick.Remove(return_);
    buyOneBtn->onClick.Remove(one_);
    buyTenBtn->onClick.Remove(ten_);
}

}  // namespace Pellagon

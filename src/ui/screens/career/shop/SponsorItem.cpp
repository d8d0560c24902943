#include "ui/screens/career/shop/SponsorItem.h"

#include "foundation/core/CrashLogManager.h"
#include "platform/ui/LayoutRebuilder.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/career/shop/ExchangeOffer.h"
#include "ui/screens/career/shop/ShopScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIUtil.h"

#include <fmt/format.h>

namespace Pellagon {
namespace {

namespace T = ShopScreenTexts;
constexpr float LayoutDelaySeconds = 0.1f;

}  // namespace

void SponsorItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("btn", &SponsorItem::btn)
        .Add("itemName", &SponsorItem::itemName)
        .Add("diamondValue", &SponsorItem::diamondValue)
        .Add("moneyValue", &SponsorItem::moneyValue);
}

void SponsorItem::SetData(const ConfExchange& row) {
    confData = row;
    const ExchangeOffer offer(T::SponsorItemName, *confData);
    itemName->SetText(row.Name());
    diamondValue->SetText(offer.PriceText());
    if (const std::optional<ItemData> reward = offer.Reward())
        moneyValue->SetText(reward->ResType == ConfResTypeEnum::EXP_BUFF
                                ? fmt::format(T::BuffValueFormat, reward->Id, reward->Count)
                                : ScreenTexts::CountText(reward->Count));
    StartRoutine(RebuildLater());
}

Platform::Routine SponsorItem::RebuildLater() {
    co_await Platform::WaitSeconds{LayoutDelaySeconds};
    for (Platform::UI::Text* text : {diamondValue, moneyValue})
        Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(text->Rect());
    for (Platform::UI::Text* text : {diamondValue, moneyValue})
        if (Platform::GameObject* parent = text->Object().Parent())
            Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(Platform::UI::RectOf(*parent));
}

void SponsorItem::OnClickBtn() {
    CrashLogManager::Instance().LogButtonTrig(T::SponsorItemName, T::OfferButton);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    if (!confData)
        return;
    if (std::optional<ItemData> reward = ExchangeOffer(T::SponsorItemName, *confData).Buy(ItemChangeReason::BuyAdvocate))
        UIUtil::ShowRewards(*reward);
}

void SponsorItem::OnEnable() {
    if (btn != nullptr)
        click_ = btn->onClick.Add([this] { OnClickBtn(); });
}

void SponsorItem::OnDisable() {
    if (btn != nullptr)
        btn->onClick.Remove(click_);
}

}  // namespace Pellagon

/*
 * Draws one sponsor offer and buys it on a click. SetData keeps the row in confData and OnClickBtn
 * builds its offer from that, so the row shown is the row bought.
 */
#include "ui/screens/career/shop/SponsorItem.h"

#include "foundation/core/CrashLogManager.h"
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

}  // namespace

void SponsorItem::DeclareFields(Platform::FieldList& fields) {
    ExchangeItem::DeclareFields(fields);
    fields.Add("moneyValue", &SponsorItem::moneyValue);
}

void SponsorItem::SetData(const ConfExchange& row) {
    confData = row;
    const ExchangeOffer offer(T::SponsorItemName, *confData);
    itemName->SetText(row.Name());
    diamondValue->SetText(offer.PriceText());
    // A buff shows its Id as the rate and its Count as the rounds, so Id 30 with Count 5 reads
    // +30% x5; other rewards show their count alone.
    if (const std::optional<ItemData> reward = offer.Reward())
        moneyValue->SetText(reward->ResType == ConfResTypeEnum::EXP_BUFF
                                ? fmt::format(T::BuffValueFormat, reward->Id, reward->Count)
                                : ScreenTexts::CountText(reward->Count));
    RebuildLater({diamondValue, moneyValue});
}

void SponsorItem::OnClickBtn() {
    CrashLogManager::Instance().LogButtonTrig(T::SponsorItemName, T::OfferButton);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // A row that was never filled logs the click and buys nothing.
    if (!confData)
        return;
    // An empty result means there is nothing to show, so no pop-up opens.
    if (std::optional<ItemData> reward = ExchangeOffer(T::SponsorItemName, *confData).Buy(ItemChangeReason::BuyAdvocate))
        UIUtil::ShowRewards(*reward);
}

}  // namespace Pellagon

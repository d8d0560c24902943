/*
 * Shows one lucky-ball offer and, once it is bought, swaps the choice screen for the working one.
 * SetData keeps its own copy of the row, and a later click buys from that copy. Price, reward and
 * purchase all go through ExchangeOffer, which logs bad rows and shows the lack-of tip itself.
 */
#include "ui/screens/career/shop/LuckyBallItem.h"

#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/career/shop/ExchangeOffer.h"
#include "ui/screens/career/shop/LuckyBallUI.h"
#include "ui/screens/career/shop/LuckyBallWorkingUI.h"
#include "ui/screens/career/shop/ShopScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

#include <fmt/format.h>

namespace Pellagon {
namespace {

namespace T = ShopScreenTexts;

}  // namespace

void LuckyBallItem::DeclareFields(Platform::FieldList& fields) {
    ExchangeItem::DeclareFields(fields);
    fields.Add("effectValueText", &LuckyBallItem::effectValueText).Add("lastDaysText", &LuckyBallItem::lastDaysText);
}

void LuckyBallItem::SetData(const ConfExchange& row) {
    confData = row;
    // Built on the stored copy, because the offer holds only a reference to its row.
    const ExchangeOffer offer(T::LuckyBallItemName, *confData);
    itemName->SetText(row.Name());
    const std::optional<int> price = offer.Price();
    // PriceText decodes again, so it is called only for a good price; a bad one is logged once and
    // leaves the label empty.
    diamondValue->SetText(price ? AffordableText(*price, offer.PriceText()) : std::string());
    if (const std::optional<ItemData> reward = offer.Reward()) {
        // For a buff the Id carries the rate and the Count the rounds: Id 2 with Count 5 shows
        // rate 2 for 5 rounds.
        if (reward->ResType == ConfResTypeEnum::EXP_BUFF) {
            effectValueText->SetText(fmt::format(T::RateFormat, reward->Id));
            lastDaysText->SetText(Utility::SafeFormat(UIUtil::Local(T::KeyBuffRounds), reward->Count));
        } else {
            effectValueText->SetText(ScreenTexts::CountText(reward->Count));
        }
    }
    RebuildLater({diamondValue});
}

// The choice is offered only while no buff runs, so the bought level always takes effect.
void LuckyBallItem::OnClickBtn() {
    CrashLogManager::Instance().LogButtonTrig(T::LuckyBallItemName, T::OfferButton);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // A failed purchase has already shown its tip or logged its row, so the choice just stays
    // open.
    if (!confData || !ExchangeOffer(T::LuckyBallItemName, *confData).Buy(ItemChangeReason::BuyExpBuf))
        return;
    UIController::Instance().HidePanel<LuckyBallUI>();
    UIController::Instance().ShowPanel<LuckyBallWorkingUI>();
}

}  // namespace Pellagon

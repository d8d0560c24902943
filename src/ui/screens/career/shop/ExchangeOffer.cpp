/*
 * Reads the price and first reward of one exchange row and trades the one for the other through
 * the item manager. Buying and the price text both go through Price, so a refused price can
 * neither be sold nor shown. The offer keeps only a reference to its row, which must outlive it.
 */
#include "ui/screens/career/shop/ExchangeOffer.h"

#include "career/GameLogic.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/core/BaseDebug.h"
#include "career/IItemManager.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/career/shop/EncodedPrice.h"
#include "ui/screens/career/shop/ShopScreenTexts.h"
#include "ui/shell/UIUtil.h"

#include <fmt/format.h>

namespace Pellagon {

namespace T = ShopScreenTexts;

std::optional<int> ExchangeOffer::Price() const {
    return EncodedPrice{screen_, "ConfExchange", row_.Id, "Diamond"}.Decode(row_.Diamond);
}

std::optional<ItemData> ExchangeOffer::Reward() const {
    const std::vector<ItemData> rewards = ItemData::Parse(row_.Reward);
    if (rewards.empty()) {
        BaseDebug::LogError(fmt::format(T::OfferWithoutReward, screen_, "ConfExchange", row_.Id));
        return std::nullopt;
    }
    return rewards.front();
}

std::optional<ItemData> ExchangeOffer::Buy(ItemChangeReason reason) const {
    // Both are read before either is tested, so a row with a bad price and no reward logs both
    // errors in one go.
    const std::optional<int> price = Price();
    std::optional<ItemData> reward = Reward();
    if (!price || !reward)
        return std::nullopt;
    const ItemData cost(ConfResourceEnum::DIAMOND, *price);
    // The manager checks and trades in one call; on false the tip names what is lacking and the
    // caller gets no reward.
    if (!GameLogic::ItemMgr().ExchangeItem(cost, *reward, reason)) {
        UIUtil::ShowTip(cost.GetLackOfStr());
        return std::nullopt;
    }
    return reward;
}

std::string ExchangeOffer::PriceText() const {
    const std::optional<int> price = Price();
    return price ? ScreenTexts::CountText(*price) : std::string();
}

ConfRow<ConfExchange> ExchangeOffer::Find(std::string_view screen, int id) {
    ConfRow<ConfExchange> row = ConfigManger::Instance().GetConfExchangeById(id);
    if (!row)
        BaseDebug::LogError(fmt::format(T::ExchangeMissing, screen, id));
    return row;
}

// The amount only picks the colour, and the text is shown as given, so the caller must pass two
// that agree.
std::string AffordableText(int diamonds, const std::string& text) {
    const bool enough = GameLogic::ItemMgr().CheckDiamondEnough(diamonds);
    return fmt::format(T::ColouredFormat, enough ? T::AffordableColour : T::UnaffordableColour, text);
}

}  // namespace Pellagon

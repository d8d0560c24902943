/*
 * Gathers the names, keys, sprite paths and patterns that the shop, sponsor and lucky-ball code
 * passes to logging, localisation and fmt. Patterns and callers form a pair: placeholders are
 * filled by position, so a change of order or number here needs the same change in the argument
 * lists. The views point at string literals, which last for the whole run.
 */
#pragma once

#include <string_view>

// Fixed texts of the shop, the sponsors and the lucky ball.
namespace Pellagon::ShopScreenTexts {

inline constexpr std::string_view ShopUIName = "ShopUI";
inline constexpr std::string_view SponsorUIName = "SponsorUI";
inline constexpr std::string_view LuckyBallUIName = "LuckyBallUI";
inline constexpr std::string_view LuckyBallWorkingUIName = "LuckyBallWorkingUI";
inline constexpr std::string_view ShopDailyItemName = "ShopDailyItem";
inline constexpr std::string_view SponsorItemName = "SponsorItem";
inline constexpr std::string_view LuckyBallItemName = "LuckyBallItem";
// Button names for the click log. Some also end a path in DeclareFields, but those paths are
// separate literals, so a change here moves no binding.
inline constexpr std::string_view BuyOneButton = "buyOneBtn";
inline constexpr std::string_view BuyTenButton = "buyTenBtn";
inline constexpr std::string_view BuyButton = "buyBtn";
inline constexpr std::string_view DetailButton = "detailBtn";
inline constexpr std::string_view OfferButton = "btn";
inline constexpr std::string_view UpgradeButton = "upgradeBtn";

// The bag's animations (resources/figures/bag.json).
inline constexpr std::string_view BagIdleAnim = "idle";
inline constexpr std::string_view BagOpenAnim = "open";

// Prices and counts beside an icon carry one prefix; a discount its suffix.
inline constexpr std::string_view CountPrefix = "x";
// Joined straight after the number, so 20 becomes 20% OFF.
inline constexpr std::string_view OffSuffix = "% OFF";
// A buff as a sponsor's value: its rate and its rounds; a lucky ball's rate.
inline constexpr std::string_view BuffValueFormat = "+{0}% x{1}";
// The percent sign is plain text to fmt: a rate of 30 gives +30%.
inline constexpr std::string_view RateFormat = "+{0}%";
inline constexpr std::string_view EffectFormat = "{0}  {1}";
inline constexpr std::string_view AffordableColour = "#FFFFFF";
inline constexpr std::string_view UnaffordableColour = "#FF5050";
inline constexpr std::string_view ColouredFormat = "<color={0}>{1}</color>";

// The translation of each of these keys is itself a pattern that takes one number.
inline constexpr std::string_view KeyBuffRate = "lucky_ball_rate";
inline constexpr std::string_view KeyBuffRounds = "lucky_ball_rounds";
inline constexpr std::string_view KeyNextRounds = "lucky_ball_next_rounds";

// The lucky ball's level sprites, lowest first.
inline constexpr std::string_view LuckyBallIcons[] = {"SpriteAtlas/ShopUI/lucky_1", "SpriteAtlas/ShopUI/lucky_2",
                                                     "SpriteAtlas/ShopUI/lucky_3"};

// Log lines.
inline constexpr std::string_view ShopBoxMissing = "ShopUI: ConfShopBox has no row {}; the boxes cannot be bought";
inline constexpr std::string_view PriceNotPositive =
    "{0}: the {1} row {2} has the price {3} in {4}, which is not above 0; the purchase is refused";
// Filled with the reporting class, the table and the row id, in that order.
inline constexpr std::string_view OfferWithoutReward = "{0}: the {1} row {2} has no reward entry; the purchase is refused";
inline constexpr std::string_view ExchangeMissing = "{0}: ConfExchange has no row {1}; its row view keeps what it showed";
inline constexpr std::string_view MoreOffersThanRows = "SponsorUI: more offers than row views; {} is not shown";
inline constexpr std::string_view NoUpgrade = "LuckyBallWorkingUI: no upgrade is possible from the buff {}; nothing is bought";
// Logged as a warning because the view goes on with the buff's own values, whereas NoUpgrade is an
// error that ends the click.
inline constexpr std::string_view BuffWithoutLevel =
    "LuckyBallWorkingUI: the active buff {} matches no lucky-ball row; it is shown as the top level";

}  // namespace Pellagon::ShopScreenTexts

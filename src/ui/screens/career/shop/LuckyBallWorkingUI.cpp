/*
 * Shows the role's running buff and sells the step to the next level. OnPropertiesSet writes the
 * buff's texts, then CheckShowUpgradeBtn asks the item manager whether an upgrade exists and picks
 * one of two layouts: current and next level with a price, or the top view with a confirm button.
 * A bought upgrade runs OnPropertiesSet again, so the panel is redrawn from the changed role data.
 * The upgrade quote is not stored in the panel but asked for anew wherever it is needed.
 */
#include "ui/screens/career/shop/LuckyBallWorkingUI.h"

#include "career/GameLogic.h"
#include "foundation/config/GameConst.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "state/FastLink.h"
#include "career/IItemManager.h"
#include "state/RoleData.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/career/shop/ExchangeOffer.h"
#include "ui/screens/career/shop/ShopScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/anim/WindowFX.h"

#include <fmt/format.h>

#include <algorithm>

namespace Pellagon {
namespace {

namespace T = ShopScreenTexts;

// The rate is put into its localised pattern first, then joined to the ready rounds text by
// EffectFormat, so the parts A and B come out as A, two spaces, B.
std::string Effect(int rate, std::string rounds) {
    return fmt::format(T::EffectFormat, Utility::SafeFormat(UIUtil::Local(T::KeyBuffRate), rate), rounds);
}
std::string Rounds(std::string_view key, int rounds) { return Utility::SafeFormat(UIUtil::Local(key), rounds); }

const Data::CheerleaderData& Buff() { return FastLink::RoleData()->cheerleaderData; }

// An upgrade quote. Callers take code 0 alone as a possible upgrade, so the starting -1 reads as a
// refusal until the item manager fills it in.
struct Upgrade {
    int cost = 0;
    int code = -1;
    int nextId = -1;
};
Upgrade AskUpgrade() {
    Upgrade upgrade;
    upgrade.cost = GameLogic::ItemMgr().GetUpgardeCheering_Diamond(upgrade.code, upgrade.nextId);
    return upgrade;
}

}  // namespace

LuckyBallWorkingUI::LuckyBallWorkingUI() : icons(std::begin(T::LuckyBallIcons), std::end(T::LuckyBallIcons)) {}

void LuckyBallWorkingUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    const std::string panel = "safeArea/panel/";
    fields.Bind(panel + "lastRoundText", &LuckyBallWorkingUI::lastRoundText)
        .Bind("safeArea/closeBtn", &LuckyBallWorkingUI::closeBtn)
        .Bind(panel + "confirmBtn", &LuckyBallWorkingUI::confirmBtn)
        .Bind(panel + "upgradeBtn", &LuckyBallWorkingUI::upgradeBtn)
        .Bind(panel + "nowCheerItem/icon", &LuckyBallWorkingUI::nowIcon)
        .Bind(panel + "nowCheerItem/effect", &LuckyBallWorkingUI::nowEffectText)
        .Bind(panel + "nowCheerItem/name", &LuckyBallWorkingUI::nowNameText)
        .Bind(panel + "nextCheerItem/icon", &LuckyBallWorkingUI::nextIcon)
        .Bind(panel + "nextCheerItem/effect", &LuckyBallWorkingUI::nextEffectText)
        .Bind(panel + "nextCheerItem/name", &LuckyBallWorkingUI::nextNameText)
        .Bind(panel + "topCheerItem/icon", &LuckyBallWorkingUI::topIcon)
        .Bind(panel + "topCheerItem/effect", &LuckyBallWorkingUI::topEffectText)
        .Bind(panel + "topCheerItem/name", &LuckyBallWorkingUI::topNameText)
        .Bind(panel + "nowCheerItem", &LuckyBallWorkingUI::nowCheerItem)
        .Bind(panel + "arrow", &LuckyBallWorkingUI::arrow)
        .Bind(panel + "nextCheerItem", &LuckyBallWorkingUI::nextCheerItem)
        .Bind(panel + "topCheerItem", &LuckyBallWorkingUI::topCheerItem)
        .Bind(panel + "upgradeBtn/cost", &LuckyBallWorkingUI::upgradeCostText);
}

// With three sprites the index is held to 0 to 2, so -1 gives the first and 5 the last. The list
// must not be empty: the upper bound would then be -1, below the lower one, which std::clamp does
// not allow.
const std::string& LuckyBallWorkingUI::Icon(int index) const {
    return icons.at(static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(icons.size()) - 1)));
}

void LuckyBallWorkingUI::OnPropertiesSet() {
    const Data::CheerleaderData& buff = Buff();
    lastRoundText->SetText(Rounds(T::KeyBuffRounds, buff.LeftRounds));
    const auto& ids = GameConst::LUCKYBALL_EXCHANGE_IDS;
    // Looks for the level whose reward Id equals the buff's CheerId. A level with no row or no
    // reward is passed over, and the first match ends the search.
    for (std::size_t level = 0; level < ids.size(); ++level) {
        ConfRow<ConfExchange> row = ExchangeOffer::Find(T::LuckyBallWorkingUIName, ids[level]);
        const std::optional<ItemData> reward = row ? ExchangeOffer(T::LuckyBallWorkingUIName, *row).Reward() : std::nullopt;
        if (!reward || reward->Id != buff.CheerId)
            continue;
        // The rate comes from the running buff, the rounds from the level's full count; the rounds
        // still left stand in lastRoundText.
        const std::string effect = Effect(buff.AddRate, Rounds(T::KeyBuffRounds, reward->Count));
        for (Platform::UI::Image* icon : {nowIcon, topIcon})
            icon->SetSprite(Icon(static_cast<int>(level)));
        for (Platform::UI::Text* text : {nowEffectText, topEffectText})
            text->SetText(effect);
        for (Platform::UI::Text* text : {nowNameText, topNameText})
            text->SetText(row->Name());
        // Comes after the icons are set, because each layout then puts its own sprite over the one
        // it shows.
        CheckShowUpgradeBtn();
        return;
    }
    // A buff of no level (granted some other way) is shown as it stands, as the top view.
    BaseDebug::LogWarning(fmt::format(T::BuffWithoutLevel, buff.CheerId));
    topEffectText->SetText(Effect(buff.AddRate, Rounds(T::KeyBuffRounds, buff.LeftRounds)));
    topNameText->SetText({});
    CheckShowUpgradeBtn();
}

void LuckyBallWorkingUI::CheckShowUpgradeBtn() {
    const Upgrade upgrade = AskUpgrade();
    if (upgrade.code != 0) {
        ShowTopView();
        return;
    }
    for (Platform::GameObject* shown : {&upgradeBtn->Object(), nowCheerItem, nextCheerItem, arrow})
        shown->SetActive(true);
    confirmBtn->Object().SetActive(false);
    topCheerItem->SetActive(false);
    // The last digit of the next id is read as its level, counted from 1: an id ending in 3 gives
    // index 1 for the current level and 2 for the next. The exchange ids must keep this numbering
    // for the icons to fit.
    nowIcon->SetSprite(Icon(upgrade.nextId % 10 - 2));
    nextIcon->SetSprite(Icon(upgrade.nextId % 10 - 1));
    if (ConfRow<ConfExchange> next = ExchangeOffer::Find(T::LuckyBallWorkingUIName, upgrade.nextId)) {
        const std::optional<ItemData> reward = ExchangeOffer(T::LuckyBallWorkingUIName, *next).Reward();
        // The reward's Id is read as the rate here, not its Count; a row without a reward shows a
        // rate of 0.
        nextEffectText->SetText(Effect(reward ? reward->Id : 0, Rounds(T::KeyNextRounds, Buff().LeftRounds)));
        nextNameText->SetText(next->Name());
    }
    upgradeCostText->SetText(AffordableText(upgrade.cost, ScreenTexts::CountText(upgrade.cost)));
}

void LuckyBallWorkingUI::ShowTopView() {
    for (Platform::GameObject* hidden : {&upgradeBtn->Object(), nowCheerItem, nextCheerItem, arrow})
        hidden->SetActive(false);
    confirmBtn->Object().SetActive(true);
    topCheerItem->SetActive(true);
    // Index 2 is the last of the three sprites and replaces whichever level icon OnPropertiesSet
    // chose.
    topIcon->SetSprite(Icon(2));
}

void LuckyBallWorkingUI::OnClickUpgrade() {
    CrashLogManager::Instance().LogButtonTrig(T::LuckyBallWorkingUIName, T::UpgradeButton);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // Asks again at the click, so the price charged is the current one and not the figure drawn
    // earlier.
    const Upgrade upgrade = AskUpgrade();
    if (upgrade.code != 0) {
        BaseDebug::LogError(fmt::format(T::NoUpgrade, Buff().CheerId));
        return;
    }
    ConfRow<ConfExchange> next = ExchangeOffer::Find(T::LuckyBallWorkingUIName, upgrade.nextId);
    const std::optional<ItemData> reward = next ? ExchangeOffer(T::LuckyBallWorkingUIName, *next).Reward() : std::nullopt;
    if (!reward)
        return;
    const ItemData cost(ConfResourceEnum::DIAMOND, upgrade.cost);
    // Payment and reward go through one call; when it returns false the click ends with a tip and
    // the panel is not redrawn.
    if (!GameLogic::ItemMgr().ExchangeItem(cost, *reward, ItemChangeReason::BuyExpBuf)) {
        UIUtil::ShowTip(GameLogic::ItemMgr().GetLackOfStr(cost));
        return;
    }
    OnPropertiesSet();
    if (auto* fx = Object().GetComponent<WindowFX>())
        fx->PlayButtonAnim({}, true);
}

void LuckyBallWorkingUI::OnClose() {
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    UIController::Instance().HidePanel<LuckyBallWorkingUI>();
}

void LuckyBallWorkingUI::AddListeners() {
    close_ = closeBtn->onClick.Add([this] { OnClose(); });
    confirm_ = confirmBtn->onClick.Add([this] { OnClose(); });
    upgrade_ = upgradeBtn->onClick.Add([this] { OnClickUpgrade(); });
}

void LuckyBallWorkingUI::RemoveListeners() {
    closeBtn->onClick.Remove(close_);
    confirmBtn->onClick.Remove(confirm_);
    upgradeBtn->onClick.Remove(upgrade_);
}

}  // namespace Pellagon

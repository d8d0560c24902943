/*
 * Keeps the top bar's date and two amounts current and opens the screens behind its buttons.
 * OnEnable writes the current values, then attaches the clicks and listens for changes; OnDisable
 * detaches all of it. Later changes of an amount go through AnimRefreshText, which takes its
 * starting number from the text on screen, so the text itself is the only record of the amount
 * last shown. Every button click ends in Open.
 */
#include "ui/screens/career/widgets/DateDiamondPanel.h"

#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "platform/tween/TweenEngine.h"
#include "state/FastLink.h"
#include "state/ResourceUtil.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/career/CareerScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/anim/AnimationExtensions.h"

#include <fmt/format.h>

#include <regex>
#include <string>
#include <utility>

namespace Pellagon {
namespace {

namespace T = CareerScreenTexts;

// All three are needed before OnEnable may start, since the writes there don't check for
// themselves that an amount can be read.
bool AllLoaded() { return FastLink::RoleMiniData() && FastLink::RoleData() && FastLink::GameData(); }

// The roll is stopped before the write; otherwise its next step would overwrite the new amount.
void WriteAtOnce(Platform::UI::Text& text, ConfResourceEnum resource) {
    Platform::TweenEngine::Current().Kill(text);
    text.SetText(ScreenTexts::CountText(ResourceUtil::GetOwnCount(resource)));
}

}  // namespace

void DateDiamondPanel::DeclareFields(Platform::FieldList& fields) {
    fields.Add("dateText", &DateDiamondPanel::dateText)
        .Add("coinPanel", &DateDiamondPanel::coinPanel)
        .Add("coinText", &DateDiamondPanel::coinText)
        .Add("coinAddButton", &DateDiamondPanel::coinAddButton)
        .Add("diamondPanel", &DateDiamondPanel::diamondPanel)
        .Add("diamondText", &DateDiamondPanel::diamondText)
        .Add("diamondAddButton", &DateDiamondPanel::diamondAddButton)
        .Add("settingButton", &DateDiamondPanel::settingButton);
}

void DateDiamondPanel::UpdateDate() {
    if (FastLink::RoleData())
        dateText->SetText(FastLink::Today().ToShortString());
}

void DateDiamondPanel::SetMoney() { WriteAtOnce(*coinText, ConfResourceEnum::MONEY); }

void DateDiamondPanel::SetDiamond() { WriteAtOnce(*diamondText, ConfResourceEnum::DIAMOND); }

// Checks the role data while UpdateDiamond checks the game data, because an event can arrive when
// one of them is not loaded.
void DateDiamondPanel::UpdateMoney() {
    if (FastLink::RoleData())
        AnimRefreshText(*coinText, ResourceUtil::GetOwnCount(ConfResourceEnum::MONEY));
}

void DateDiamondPanel::UpdateDiamond() {
    if (FastLink::GameData())
        AnimRefreshText(*diamondText, ResourceUtil::GetOwnCount(ConfResourceEnum::DIAMOND));
}

void DateDiamondPanel::AnimRefreshText(Platform::UI::Text& text, std::int64_t value) {
    // Static, so the pattern is compiled once and not at every change.
    static const std::regex grouping{std::string(ScreenTexts::CountGroupingPattern)};
    const std::string shownText = text.GetText();
    std::int64_t shown = 0;
    // The grouping is stripped because the number parser needs bare digits. Text that still can't
    // be read leaves shown at 0, so the roll starts from zero after a warning.
    if (auto parsed = Utility::TryParseLong(std::regex_replace(shownText, grouping, "")))
        shown = *parsed;
    else
        BaseDebug::LogWarning(fmt::format(T::TopBarUnreadableAmount, shownText));
    if (shown == value)
        return;
    // If the text reads as 1200 and value is 1500, it rolls from 1200 to 1500 at an even pace.
    AnimationExtensions::DOChangeNumberN0(text, value, kRollSeconds, shown).SetEase(Platform::Ease::Linear);
}

void DateDiamondPanel::OnClickAddMoneyBtn() { Open(T::TopBarMoneyBtn, ScreenTexts::SponsorUIId); }

void DateDiamondPanel::OnClickAddDiamondBtn() { Open(T::TopBarDiamondBtn, ScreenTexts::ShopUIId); }

void DateDiamondPanel::OnClickSettingBtn() { Open(T::TopBarSettingBtn, ScreenTexts::SettingUIId); }

// The check comes before the log and the sound, so a click that can't open a screen leaves no
// trace of either.
void DateDiamondPanel::Open(std::string_view button, std::string_view screenId) {
    const std::string id(screenId);
    if (!UIController::CanOpen(id))
        return;
    CrashLogManager::Instance().LogButtonTrig(T::TopBarName, button);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    UIController::Instance().OpenPanel(id);
}

// A button to a screen the game does not have yet keeps the disabled look and does nothing.
void DateDiamondPanel::Bind(Platform::UI::Button* button, std::size_t slot, void (DateDiamondPanel::*handler)(),
                            std::string_view screenId) {
    // Asked again at every enabling, so the look follows whether the screen can be opened at that
    // time.
    button->interactable = UIController::CanOpen(std::string(screenId));
    clicks_[slot] = button->onClick.Add([this, handler] { (this->*handler)(); });
}

void DateDiamondPanel::OnEnable() {
    if (!AllLoaded())
        return;
    UpdateDate();
    // Written without a roll, since the text may still hold an amount from before the bar was
    // hidden.
    SetMoney();
    SetDiamond();
    Bind(coinPanel, 0, &DateDiamondPanel::OnClickAddMoneyBtn, ScreenTexts::SponsorUIId);
    Bind(coinAddButton, 1, &DateDiamondPanel::OnClickAddMoneyBtn, ScreenTexts::SponsorUIId);
    Bind(diamondPanel, 2, &DateDiamondPanel::OnClickAddDiamondBtn, ScreenTexts::ShopUIId);
    Bind(diamondAddButton, 3, &DateDiamondPanel::OnClickAddDiamondBtn, ScreenTexts::ShopUIId);
    date_ = ActionManager::Common::OnChangeDate.Add([this] { UpdateDate(); });
    money_ = ActionManager::Common::OnChangeMoney.Add([this] { UpdateMoney(); });
    diamond_ = ActionManager::Common::OnChangeDiamond.Add([this] { UpdateDiamond(); });
    Bind(settingButton, 4, &DateDiamondPanel::OnClickSettingBtn, ScreenTexts::SettingUIId);
}

void DateDiamondPanel::OnDisable() {
    // The order must match the slots given to Bind in OnEnable: slot 3, for example, is
    // diamondAddButton in both. A new button needs a place here, a slot there and a larger
    // clicks_.
    Platform::UI::Button* buttons[] = {coinPanel, coinAddButton, diamondPanel, diamondAddButton, settingButton};
    // Each handle is swapped for 0 as it is used, so a handle already removed is not passed again.
    for (std::size_t i = 0; i < clicks_.size(); ++i)
        buttons[i]->onClick.Remove(std::exchange(clicks_[i], 0));
    ActionManager::Common::OnChangeDate.Remove(date_);
    ActionManager::Common::OnChangeMoney.Remove(money_);
    ActionManager::Common::OnChangeDiamond.Remove(diamond_);
}

}  // namespace Pellagon

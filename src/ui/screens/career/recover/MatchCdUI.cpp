/*
 * Counts down the match cool-down of the role's age and offers to clear it early, for diamonds or
 * through the ad button. OnPropertiesSet looks up the configuration row and end time, InitUI draws
 * them, and a tick each second then renews the remaining time and the price. When the time runs
 * out the panel hides itself with a tip; if that is already so during set-up, the closing waits
 * for AfterActive. Both ways of clearing end in AfterClear, which commits the records before it
 * reports the result.
 */
#include "ui/screens/career/recover/MatchCdUI.h"

#include <fmt/format.h>

#include <chrono>
#include <utility>

#include "career/GameLogic.h"
#include "career/IMatchCdManager.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/DecodeUtil.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/TimeUtils.h"
#include "foundation/util/Utility.h"
#include "state/FastLink.h"
#include "career/IItemManager.h"
#include "state/RecordUtil.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "ui/screens/career/recover/MatchCdListUI.h"
#include "ui/screens/career/recover/RecoverScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {
namespace {

namespace T = RecoverScreenTexts;

int RoleAge() { return FastLink::RoleMiniData()->age; }

}  // namespace

void MatchCdUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("panel/closeBtn", &MatchCdUI::closeBtn)
        .Bind("panel/descText", &MatchCdUI::descText)
        .Bind("panel/timeText", &MatchCdUI::timeText)
        .Bind("panel/diamondBtn", &MatchCdUI::diamondBtn)
        .Bind("panel/diamondBtn/diamondNum", &MatchCdUI::diamondNum)
        .Bind("panel/adBtn", &MatchCdUI::adBtn)
        .Bind("panel/cdListBtn", &MatchCdUI::cdListBtn)
        .Add("red", &MatchCdUI::red)
        .Add("normal", &MatchCdUI::normal);
}

void MatchCdUI::OnPropertiesSet() {
    // Tells TimeProgressSec, which InitUI calls, that the panel is still being set up and must not
    // be hidden yet.
    settingUp_ = true;
    const int age = RoleAge();
    config = ConfigManger::Instance().GetConfMatchCDByAge(age);
    // The end time is stored per age, so it is asked for with the same age as the configuration
    // row.
    std::optional<DateTime> end = FastLink::RoleData()->TryGetAgeCd(age);
    if (!config || !end) {
        // With both missing, the message names the missing row.
        BaseDebug::LogError(config ? fmt::format(T::CdWithoutEnd, age) : fmt::format(T::CdWithoutRow, age));
        return;
    }
    cdEndTime = end;
    InitUI();
    settingUp_ = false;
}

void MatchCdUI::AfterActive() {
    settingUp_ = false;
    // The exchange also resets the flag, so a cool-down found over at one showing does not close
    // the next one.
    if (std::exchange(overAtShow_, false))
        EndCountdown();
}

void MatchCdUI::AddListeners() {
    close_ = closeBtn->onClick.Add([this] { OnClickCloseBtn(); });
    diamond_ = diamondBtn->onClick.Add([this] { OnClickDiamondBtn(); });
    list_ = cdListBtn->onClick.Add([this] { OnClickCdListBtn(); });
    // The ad button keeps its own callback and gives back no handle, which is why RemoveListeners
    // treats it differently from the other buttons.
    adBtn->InitCallback(VideoAdPlacement::MATCH_CD, [this] { OnClickAdBtn(); });
    second_ = ActionManager::Update::OnSecondUpdate.Add([this] { TimeProgressSec(); });
}

void MatchCdUI::RemoveListeners() {
    closeBtn->onClick.Remove(close_);
    diamondBtn->onClick.Remove(diamond_);
    cdListBtn->onClick.Remove(list_);
    adBtn->RemoveListener();
    ActionManager::Update::OnSecondUpdate.Remove(second_);
}

void MatchCdUI::InitUI() {
    if (!Filled())
        return;
    // CanClear picks one of two buttons: true offers the diamonds, false the ad.
    adBtn->Object().SetActive(!config->CanClear);
    diamondBtn->Object().SetActive(config->CanClear);
    descText->SetText(Utility::SafeFormat(UIUtil::Local(T::KeyCdDesc), config->CdName()));
    // Draws the time at once instead of leaving the text as it was until the next tick.
    TimeProgressSec();
}

void MatchCdUI::TimeProgressSec() {
    if (!Filled())
        return;
    // The cast drops fractions: 61.8 seconds left count as 61, and 0.9 as 0, which already ends
    // the countdown.
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(*cdEndTime - TimeUtils::UTCNowByStartup()).count();
    if (left <= 0) {
        if (settingUp_)
            overAtShow_ = true;
        else
            EndCountdown();
        return;
    }
    timeText->SetText(TimeUtils::GetTimeString(left));
    // Runs on each tick, so the price and its colour follow changes in the cost and in the role's
    // diamonds while the panel is open.
    UpdateDiamondText();
}

void MatchCdUI::EndCountdown() {
    UIController::Instance().HidePanel<MatchCdUI>();
    UIUtil::ShowTip(UIUtil::Local(T::KeyCdOver));
}

void MatchCdUI::UpdateDiamondText() {
    const std::string price = GameLogic::MatchCdMgr().GetMatchCdDiamondCost();
    // The price arrives as an encoded string. It is decoded only for the label, while the check
    // for enough diamonds takes the string as it came.
    diamondNum->SetText(Utility::SafeFormat(UIUtil::Local(T::KeyCdPrice), DecodeUtilExtension::Decode(price)));
    diamondNum->SetColor(GameLogic::ItemMgr().CheckDiamondEnough(price) ? normal : red);
}

void MatchCdUI::Tap(std::string_view button) {
    CrashLogManager::Instance().LogButtonTrig(T::MatchCdUIName, button);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
}

void MatchCdUI::OnClickCloseBtn() {
    Tap(T::CloseBtnName);
    UIController::Instance().HidePanel<MatchCdUI>();
}

// The diamonds and the cleared end time reach the disk as one set.
void MatchCdUI::OnClickDiamondBtn() {
    CrashLogManager::Instance().LogButtonTrig(T::MatchCdUIName, T::DiamondBtnName);
    // The tap is logged even when the panel has no data, but nothing is cleared or paid then.
    if (!Filled())
        return;
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // The argument tells the manager how the clearing is paid: false for diamonds, true for the
    // ad.
    AfterClear(GameLogic::MatchCdMgr().ClearMatchCd(false));
}

void MatchCdUI::OnClickAdBtn() {
    CrashLogManager::Instance().LogButtonTrig(T::MatchCdUIName, T::AdBtnName);
    // Unlike the diamond button, this one logs an error when the panel has no data to clear.
    if (!Filled()) {
        BaseDebug::LogError(fmt::format(T::CdVideoUnfilled, RoleAge()));
        return;
    }
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    AfterClear(GameLogic::MatchCdMgr().ClearMatchCd(true));
}

void MatchCdUI::AfterClear(const std::string& answer) {
    RecordUtil::CommitNow();  // on disk, as one set, before the screen says the cool-down is cleared
    // An empty answer means success. Any other text is the reason for a refusal; it is shown as a
    // tip and the panel stays open, so the player can try again.
    if (!answer.empty()) {
        UIUtil::ShowTip(answer);
        return;
    }
    UIController::Instance().HidePanel<MatchCdUI>();
    UIUtil::ShowTip(UIUtil::Local(T::KeyCdCleared));
}

void MatchCdUI::OnClickCdListBtn() {
    Tap(T::CdListBtnName);
    UIController::Instance().ShowPanel<MatchCdListUI>();
}

}  // namespace Pellagon

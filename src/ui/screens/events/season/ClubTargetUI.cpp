/*
 * Shows a club's target either as an announcement or as a verdict, and hands out the reward when
 * the verdict is a success. OnRecord looks the target row up afresh, fills the texts and leaves
 * one button active. rewards_ carries the items from there to the success button's handler and is
 * filled only for a met target. The start and fail buttons just leave, while the success button
 * hides the panel, grants the items and then moves the chain on.
 */
#include "ui/screens/events/season/ClubTargetUI.h"

#include <fmt/format.h>

#include "career/GameLogic.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/core/CrashLogManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "state/ClubData.h"
#include "state/FastLink.h"
#include "career/IItemManager.h"
#include "state/ItemChangeReason.h"
#include "state/RewardUtil.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "ui/screens/events/season/SeasonEventTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/anim/AnimationExtensions.h"
#include "ui/shell/layout/Extensions.h"

namespace Pellagon {

void ClubTargetUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("panel/titleText", &ClubTargetUI::titleText)
        .Bind("panel/targetText", &ClubTargetUI::targetText)
        .Bind("panel/rewardPanel", &ClubTargetUI::rewardPanel)
        .Bind("panel/startButton", &ClubTargetUI::startButton)
        .Bind("panel/successButton", &ClubTargetUI::successButton)
        .Bind("panel/failButton", &ClubTargetUI::failButton)
        .Bind("panel/successMarkImage", &ClubTargetUI::successMarkImage)
        .Bind("panel/failMarkImage", &ClubTargetUI::failMarkImage);
}

std::string ClubTargetUI::ReplaceToken(std::string text, std::string_view token, std::string_view value) {
    // The search resumes behind the inserted value, so a value that contains the token is not
    // expanded again. With token X and value XY, "aXbX" becomes "aXYbX", the search goes on at 3,
    // and the result is "aXYbXY".
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

// Without a role summary the club id is 0. When there is no club data, completed keeps the
// caller's value, so the caller must set it first. It is written before the row lookup and can
// therefore be true beside a null row.
ConfRow<ConfClubTarget> ClubTargetUI::CurrentTarget(bool& completed) const {
    const auto summary = FastLink::RoleMiniData();
    const auto role = FastLink::RoleData();
    const int club = summary ? summary->clubId : 0;
    const Data::ClubData* clubData = role ? role->GetClubData(club) : nullptr;
    if (clubData == nullptr) {
        BaseDebug::LogError(fmt::format(SeasonEventTexts::LogNoClubData, club));
        return nullptr;
    }
    completed = clubData->TargetCompleted;
    ConfRow<ConfClubTarget> target = ConfigManger::Instance().GetConfClubTargetById(clubData->TargetId);
    if (!target)
        BaseDebug::LogError(fmt::format(SeasonEventTexts::LogTargetMissing, clubData->TargetId));
    return target;
}

// Needs a non-null confClubTarget, which OnRecord checks before the call. A parse exception stops
// here, so a bad reward text costs the items but not the panel.
std::optional<std::vector<ItemData>> ClubTargetUI::ReadRewards() const {
    try {
        return RewardUtil::StrToRewards(confClubTarget->Rewards);
    } catch (const std::exception& e) {
        BaseDebug::LogError(fmt::format(SeasonEventTexts::LogTargetRewards, confClubTarget->Id, confClubTarget->Rewards, e.what()));
        return std::nullopt;
    }
}

void ClubTargetUI::OnRecord(const ClubTargetUIProperties& shown) {
    markSeq.Kill();
    // Items left from an earlier showing must not reach the success button of this one.
    rewards_.clear();
    bool completed = false;
    confClubTarget = CurrentTarget(completed);
    if (!confClubTarget) {
        ShowWithoutTarget(shown.clubTargetUITypeEnum);
        return;
    }
    targetText->SetText(confClubTarget->Goal());
    for (auto* button : {startButton, successButton, failButton})
        button->Object().SetActive(false);
    const std::optional<std::vector<ItemData>> items = ReadRewards();
    // A completed flag counts only in the End form; the announcement shows the same items as not
    // yet met. If the items did not parse, a met target still gets its success dialogue, with an
    // empty reward panel.
    const bool met = shown.clubTargetUITypeEnum == ClubTargetUITypeEnum::End && completed;
    if (items && met)
        rewards_ = *items;
    rewardPanel->SetData(items.value_or(std::vector<ItemData>{}), met);
    if (shown.clubTargetUITypeEnum == ClubTargetUITypeEnum::Start) {
        const auto summary = FastLink::RoleMiniData();
        titleText->SetText(ReplaceToken(confClubTarget->StartDlg(), SeasonEventTexts::NameToken,
                                        summary ? summary->name.value_or("") : ""));
        startButton->Object().SetActive(true);
        successMarkImage->Object().SetActive(false);
        failMarkImage->Object().SetActive(false);
        return;
    }
    AudioManager::Instance().PlayEffect(met ? SeasonEventTexts::TargetSuccessSound : SeasonEventTexts::TargetFailSound, 1);
    titleText->SetText(ReplaceToken(met ? confClubTarget->SuccessDlg() : confClubTarget->FailDlg(),
                                    SeasonEventTexts::GoalToken, confClubTarget->Goal()));
    (met ? successButton : failButton)->Object().SetActive(true);
    if (met)
        ShowStamp(*successMarkImage, *failMarkImage);
    else
        ShowStamp(*failMarkImage, *successMarkImage);
}

// The chain goes on through the form's own close button; nothing to grant.
void ClubTargetUI::ShowWithoutTarget(ClubTargetUITypeEnum type) {
    titleText->SetText("");
    targetText->SetText("");
    rewardPanel->SetData({}, false);
    // Start and fail both end in OnClickClose, so either form keeps one working way out, and the
    // granting button stays hidden.
    startButton->Object().SetActive(type == ClubTargetUITypeEnum::Start);
    successButton->Object().SetActive(false);
    failButton->Object().SetActive(type == ClubTargetUITypeEnum::End);
    successMarkImage->Object().SetActive(false);
    failMarkImage->Object().SetActive(false);
}

void ClubTargetUI::ShowStamp(Platform::UI::Image& shown, Platform::UI::Image& hidden) {
    shown.Object().SetActive(true);
    hidden.Object().SetActive(false);
    PlayMarkAnim(shown);
}

// The stamp waits 0.7 s at double size and fully transparent, then shrinks to normal size while
// fading in over 0.1 s, so it lands after 0.8 s. Join runs the fade beside the scaling; Append
// would put it afterwards.
void ClubTargetUI::PlayMarkAnim(Platform::UI::Image& stamp) {
    auto& rect = Platform::UI::RectOf(stamp.Object());
    rect.SetLocalScale({2, 2, 1});
    Extensions::SetAlpha(stamp, 0);
    markSeq = Platform::TweenEngine::Current().NewSequence();
    markSeq.AppendInterval(0.7f)
        .Append(Platform::TweenShortcuts::Scale(rect, 1, 0.1f).SetEase(Platform::Ease::Linear))
        .Join(AnimationExtensions::TweenAlpha(stamp, 1, 0.1f).SetEase(Platform::Ease::Linear));
}

void ClubTargetUI::AddListeners() {
    startClick_ = startButton->onClick.Add([this] { OnClickClose(SeasonEventTexts::StartBtn); });
    successClick_ = successButton->onClick.Add([this] { OnClickSuccessButton(); });
    failClick_ = failButton->onClick.Add([this] { OnClickClose(SeasonEventTexts::FailBtn); });
}

void ClubTargetUI::RemoveListeners() {
    startButton->onClick.Remove(startClick_);
    successButton->onClick.Remove(successClick_);
    failButton->onClick.Remove(failClick_);
}

void ClubTargetUI::OnClickClose(std::string_view button) {
    if (!TakeTap())
        return;
    CrashLogManager::Instance().LogButtonTrig(ScreenId(), button);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    Leave();
}

void ClubTargetUI::OnClickSuccessButton() {
    if (!TakeTap())
        return;
    CrashLogManager::Instance().LogButtonTrig(ScreenId(), SeasonEventTexts::SuccessBtn);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // The panel is hidden before the reward popup opens, and the chain moves on last. rewards_ is
    // still filled here, because WhileHiding only stops the stamp.
    UIController::Instance().HidePanel(ScreenId());
    if (!rewards_.empty()) {
        GameLogic::ItemMgr().AddItem(rewards_, ItemChangeReason::ClubTargetComplete, true);
        UIUtil::ShowRewards(rewards_);
    }
    CheckNextPop();
}

}  // namespace Pellagon

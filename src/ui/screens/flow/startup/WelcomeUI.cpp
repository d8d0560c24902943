/*
 * Builds the greeting for the current role, animates it and opens the contract panel when it is
 * closed. ShowForCurrentRole gathers the texts and the close action into a record, OnPropertiesSet
 * writes the card and starts the animation, and the close button runs the action. The spoken line
 * is not written with the card texts: PlayAnim clears it and types it out. One sequence also
 * controls when the close button becomes available, so the timing constants have to agree with
 * kCloseShownAt.
 */
#include "ui/screens/flow/startup/WelcomeUI.h"

#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/core/CrashLogManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/rules/TeamUtil.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/career/contract/ContractUIProperties.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

#include <fmt/format.h>

#include <utility>

namespace Pellagon {
namespace {

constexpr float FigureStartX = -320;
constexpr float BubbleStartTurn = 15;
constexpr float ShowAt = 0.8f;
constexpr float ShowSeconds = 0.8f;
constexpr float TypeAt = 1.2f;
constexpr float TypeSeconds = 1.5f;
constexpr float CloseFadeSeconds = 0.5f;

// Falls back to the enum's own name when the table has no record, so the title and the card still
// get a text for NONE or an unlisted club.
std::string ClubName(ConfTeamEnum club) {
    ConfRow<ConfTeam> team = ConfigManger::Instance().GetConfTeamByID(club);
    return team ? team->FullName : std::string(EnumToString(club));
}

}  // namespace

void WelcomeUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("speakPanel/sayText", &WelcomeUI::sayText)
        .Bind("speakPanel", &WelcomeUI::speakPanel)
        .Bind("card/contentTitle", &WelcomeUI::contentTitle)
        .Bind("card/contentText", &WelcomeUI::contentText)
        .Bind("card/teamLogoImage", &WelcomeUI::teamLogoImage)
        .Bind("card/teamNameText", &WelcomeUI::teamNameText)
        .Bind("closeBtn", &WelcomeUI::closeBtn)
        .Bind("girlImage", &WelcomeUI::girlImage);
}

void WelcomeUI::ShowForCurrentRole() {
    auto summary = FastLink::RoleMiniData();
    auto welcome = std::make_shared<WelcomeUIProperties>();
    welcome->TeamId = summary ? summary->TeamCode() : ConfTeamEnum::NONE;
    welcome->SayText = UIUtil::Local(ScreenTexts::KeyWelcomeSay);
    // The pattern is a localized string known only at run time, so fmt cannot check it while
    // compiling; a malformed translation throws fmt::format_error here.
    welcome->ContentTitle = fmt::format(fmt::runtime(UIUtil::Local(ScreenTexts::KeyWelcomeTitle)), ClubName(welcome->TeamId));
    welcome->ContentText = UIUtil::Local(ScreenTexts::KeyWelcomeContent);
    // Captures nothing and looks the role up when the welcome closes, so the contract is the one
    // current at that moment; with no role the contract panel gets null.
    welcome->OnCloseAction = [] {
        auto role = FastLink::RoleData();
        UIController::Instance().OpenPanel(std::string(ScreenTexts::ContractUIId),
                                           std::make_shared<ContractUIProperties>(role ? role->CurrentContract : nullptr, true));
    };
    UIController::Instance().ShowPanel<WelcomeUI>(welcome);
}

void WelcomeUI::OnPropertiesSet() {
    closed_ = false;
    contentTitle->SetText(properties->ContentTitle);
    contentText->SetText(properties->ContentText);
    teamLogoImage->SetSprite(TeamUtil::GetTeamLogo(properties->TeamId).name);
    teamNameText->SetText(ClubName(properties->TeamId));
    PlayAnim();
}

void WelcomeUI::PlayAnim() {
    // A sequence left from an earlier showing would keep moving the same widgets and could bring
    // up the close button too soon.
    seq.Kill();
    auto& figure = girlImage->Rect();
    girlImage->color.a = 0;
    figure.SetAnchoredPosition({FigureStartX, figure.AnchoredPosition().y});
    auto& bubble = Platform::UI::RectOf(speakPanel->Object());
    speakPanel->alpha = 0;
    bubble.SetLocalRotationZ(BubbleStartTurn);
    sayText->SetText({});
    // Inactive until the callback below, so it cannot be pressed while the greeting is still being
    // typed.
    closeBtn->Object().SetActive(false);
    auto* closeImage = closeBtn->Object().GetComponent<Platform::UI::Image>();
    if (closeImage != nullptr)
        closeImage->color.a = 0;
    seq = Platform::TweenEngine::Current().NewSequence();
    // The figure and bubble move from 0.8 s to 1.6 s. Typing is inserted at 1.2 s and ends at 2.7
    // s, overlapping them and setting the new end of the sequence. The added interval is 2.9 - 1.2
    // - 1.5 = 0.2 s, which puts the callback at 2.9 s, kCloseShownAt. Typing that ended after 2.9
    // s would make this interval negative.
    seq.AppendInterval(ShowAt)
        .Append(Platform::TweenShortcuts::AnchorPosX(figure, 0, ShowSeconds).SetEase(Platform::Ease::OutBack))
        .Join(Platform::TweenShortcuts::Fade(*girlImage, 1, ShowSeconds))
        .Join(Platform::TweenShortcuts::Rotate(bubble, 0, ShowSeconds).SetEase(Platform::Ease::OutBounce))
        .Join(Platform::TweenShortcuts::Fade(*speakPanel, 1, ShowSeconds))
        .Insert(TypeAt, Platform::TweenShortcuts::TypeText(*sayText, properties->SayText, TypeSeconds))
        .AppendInterval(float(kCloseShownAt) - TypeAt - TypeSeconds)
        .AppendCallback([this] { closeBtn->Object().SetActive(true); });
    // Appended after the callback, as a fade on an inactive button would not be seen; it ends at
    // 3.4 s.
    if (closeImage != nullptr)
        seq.Append(Platform::TweenShortcuts::Fade(*closeImage, 1, CloseFadeSeconds));
}

void WelcomeUI::AddListeners() { click_ = closeBtn->onClick.Add([this] { OnClickCloseBtn(); }); }

void WelcomeUI::RemoveListeners() { closeBtn->onClick.Remove(click_); }

void WelcomeUI::OnClickCloseBtn() {
    CrashLogManager::Instance().LogButtonTrig(ScreenTexts::WelcomeUIId, ScreenTexts::CloseButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // exchange sets the flag and returns its old value: the first press reads false and goes on,
    // later ones read true and stop after the log and the sound.
    if (std::exchange(closed_, true))
        return;
    // Copied out first, so the call below does not depend on what the panel's record holds after
    // hiding. Hiding comes before the call, so the contract panel opens with the welcome already
    // dismissed.
    auto onClose = properties->OnCloseAction;
    UIController::Instance().HidePanel<WelcomeUI>();
    if (onClose)
        onClose();
}

}  // namespace Pellagon

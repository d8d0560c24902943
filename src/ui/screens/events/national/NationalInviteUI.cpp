/*
 * Presents a national call-up as a closed letter that the player first opens and then accepts.
 * OnRecord stores the tournament in matchId, resets the widgets and fills the texts while the
 * letter is still closed. Opening starts the timed reveal in showSeq, which ends by fading in the
 * accept button. Accepting leaves the screen, then uses matchId again to pick the confirmation and
 * to join the tournament.
 */
#include "ui/screens/events/national/NationalInviteUI.h"

#include "career/MessageFactory.h"
#include "competitions/NationalManager.h"
#include "foundation/config/extensions/ConfCountryExtensions.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "state/FastLink.h"
#include "state/RoleMiniData.h"
#include "ui/screens/events/national/NationalTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/anim/AnimationExtensions.h"
#include "ui/shell/layout/Extensions.h"

#include <fmt/format.h>

namespace Pellagon {
namespace {

namespace T = NationalTexts;
using Platform::TweenShortcuts;

// Holds keys, not display text, so each one passes through UIUtil::Local before it is shown.
// FillLetter uses the first two and OnClickAccept the last.
struct LetterKeys {
    std::string_view title;
    std::string_view content;
    std::string_view accepted;
};

// The letter's texts of a national tournament; nullptr for any other id.
const LetterKeys* KeysOf(ConfMatchEnum matchId) {
    // Static storage keeps these objects alive after the return, which the returned pointers
    // depend on.
    static constexpr LetterKeys WBC{T::KeyWBCTitle, T::KeyWBCContent, T::KeyWBCAccepted};
    static constexpr LetterKeys CBC{T::KeyCBCTitle, T::KeyCBCContent, T::KeyCBCAccepted};
    switch (matchId) {
        case ConfMatchEnum::WBC: return &WBC;
        case ConfMatchEnum::CBC: return &CBC;
        default: return nullptr;
    }
}

}  // namespace

void NationalInviteUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("closeLetterFigure", &NationalInviteUI::closeLetterFigure)
        .Bind("openLetterFigure", &NationalInviteUI::openLetterFigure)
        .Bind("openLetterBtn", &NationalInviteUI::openLetterBtn)
        .Bind("hidePanel", &NationalInviteUI::hidePanel)
        .Bind("hidePanel/nationalityImage", &NationalInviteUI::nationalityImage)
        .Bind("hidePanel/titleText", &NationalInviteUI::titleText)
        .Bind("hidePanel/formText", &NationalInviteUI::formText)
        .Bind("hidePanel/contentText", &NationalInviteUI::contentText)
        .Bind("acceptBtn", &NationalInviteUI::acceptBtn);
}

void NationalInviteUI::OnRecord(const NationalInviteUIProperties& shown) {
    matchId = shown.MatchId;
    // A reveal left over from an earlier showing would otherwise switch the panel and the accept
    // button back on after they are hidden here.
    showSeq.Kill();
    // OnClickOpen takes an active open figure to mean that the letter is already open, so it has
    // to be off before the letter can be opened again.
    openLetterFigure->Object().SetActive(false);
    closeLetterFigure->Object().SetActive(true);
    acceptBtn->Object().SetActive(false);
    openLetterBtn->interactable = true;
    FillLetter();
    hidePanel->Object().SetActive(false);
    AnimationExtensions::CanvasGroupOf(hidePanel->Object()).SetAlpha(0);
}

void NationalInviteUI::FillLetter() {
    const LetterKeys* keys = KeysOf(matchId);
    const auto summary = FastLink::RoleMiniData();
    // Both the tournament's keys and the role's country are needed; if either is missing, no
    // widget is touched and the texts stay as they were.
    if (keys == nullptr || !summary)
        return;
    nationalityImage->SetSprite(ConfCountryExtensions::Logo(summary->country).name);
    titleText->SetText(UIUtil::Local(keys->title));
    formText->SetText(ConfCountryExtensions::Name(summary->country));
    // The country name is supplied for two format arguments. It is read back from formText, so
    // that text must be set first.
    contentText->SetText(Utility::SafeFormat(UIUtil::Local(keys->content), formText->GetText(), formText->GetText()));
}

void NationalInviteUI::AddListeners() {
    open_ = openLetterBtn->onClick.Add([this] { OnClickOpen(); });
    accept_ = acceptBtn->onClick.Add([this] { OnClickAccept(); });
}

void NationalInviteUI::RemoveListeners() {
    openLetterBtn->onClick.Remove(open_);
    acceptBtn->onClick.Remove(accept_);
}

void NationalInviteUI::OnClickOpen() {
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    CrashLogManager::Instance().LogButtonTrig(T::NationalInviteUIName, T::OpenLetterBtn);
    // A running reveal is left alone: killed, it would never show the accept button.
    if (openLetterFigure->Object().ActiveSelf())
        return;
    showSeq.Kill();
    AudioManager::Instance().PlayEffect(T::LetterOpenSound, 1);
    // Besides showing the figure, this marks the letter as open: further clicks stop at the check
    // above until OnRecord resets it.
    openLetterFigure->Object().SetActive(true);
    openLetterFigure->SetAnimation(0, T::LetterOpenAnim, false);
    closeLetterFigure->Object().SetActive(false);
    openLetterBtn->interactable = false;

    Platform::UI::CanvasGroup& panel = AnimationExtensions::CanvasGroupOf(hidePanel->Object());
    showSeq = Platform::TweenEngine::Current().NewSequence();
    // The panel appears after 1.6 s and fades in for 0.6 s; the accept button is switched on at
    // 2.2 s and is fully visible at 2.8 s.
    showSeq.AppendInterval(RevealAfterSeconds)
        .AppendCallback([this, &panel] {
            hidePanel->Object().SetActive(true);
            panel.SetAlpha(0);
        })
        .Append(TweenShortcuts::Fade(panel, 1, FadeSeconds))
        .AppendCallback([this] {
            acceptBtn->Object().SetActive(true);
            // OnRecord only deactivates the button, so after an earlier reveal its alpha is still
            // 1. Clearing it here lets the fade start from transparent.
            AnimationExtensions::CanvasGroupOf(acceptBtn->Object()).SetAlpha(0);
        })
        .Append(TweenShortcuts::Fade(AnimationExtensions::CanvasGroupOf(acceptBtn->Object()), 1, FadeSeconds));
}

void NationalInviteUI::OnClickAccept() {
    // The breadcrumb and the sound come before TakeTap, so a refused press is still logged and
    // heard.
    CrashLogManager::Instance().LogButtonTrig(T::NationalInviteUIName, T::AcceptBtn);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    if (!TakeTap())
        return;
    Leave();
    // matchId is read after Leave, so the panel object must still exist at this point. An id
    // without letter texts is logged, and the join below is tried in either case.
    if (const LetterKeys* keys = KeysOf(matchId))
        UIUtil::ShowTip(UIUtil::Local(keys->accepted));
    else
        BaseDebug::LogError(fmt::format(T::NotANationalMatch, EnumValue(matchId)));
    // The national message is created only when the join succeeds; otherwise the player gets the
    // failure tip.
    if (NationalManager::Instance().JoinNationalMatch(matchId))
        MessageFactory::CreateNationalMessage(0);
    else
        UIUtil::ShowTip(UIUtil::Local(T::KeyJoinFailed));
}

}  // namespace Pellagon

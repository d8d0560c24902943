/*
 * Presents the opening game as one timed sequence: logo, window, speaker and speech, ball, clubs
 * and finally the next button. OnRecord runs SetData before PlayAnim because the typing tween
 * takes its text from speakStr, which SetData chooses from the pairing. PlayAnim then resets the
 * parts it animates to their start pose and builds the sequence in seq, which is killed on hiding
 * or before a replay. A tap that is accepted leaves the screen and ends the music started in
 * OnRecord.
 */
#include "ui/screens/flow/season/OpeningDayUI.h"

#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "state/FastLink.h"
#include "state/RoleMiniData.h"
#include "ui/screens/flow/season/OpeningDayYear.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/anim/AnimationExtensions.h"
#include "ui/shell/layout/Extensions.h"

#include <boost/algorithm/string/split.hpp>
#include <boost/algorithm/string/classification.hpp>

#include <vector>

namespace Pellagon {

using Platform::Ease;
using Platform::TweenShortcuts;

namespace {

constexpr std::string_view ScreenName = "OpeningDayUI";

// A club without its row is named by the placeholder text.
std::string ClubName(ConfTeamEnum club) {
    // The row is checked before FullName is asked, so a club without one is logged with its number
    // and still gets a readable name.
    if (ConfClubExtensions::Config(club))
        return ConfClubExtensions::FullName(club);
    BaseDebug::LogError(fmt::format(FlowTexts::ClubWithoutRow, ScreenName, EnumValue(club)));
    return UIUtil::Local(FlowTexts::KeyUnknownClub);
}

// Its own alpha for an image, its group's for a panel.
void MakeClear(Platform::UI::RectTransform& rect) { Extensions::SetAlpha(rect, 0); }
// Handing back the tweener lets the caller add an ease before inserting it, as PlayAnim does for
// the clubs.
Platform::Tweener FadeIn(Platform::UI::RectTransform& rect, float seconds) {
    return AnimationExtensions::DOFade(rect, 1, seconds);
}

}  // namespace

void OpeningDayUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("logoPanel", &OpeningDayUI::logoPanel)
        .Bind("logoPanel/iconYearPanelMBP", &OpeningDayUI::iconYearPanelMBP)
        .Bind("logoPanel/iconYearPanelMBP/yearText1", &OpeningDayUI::yearText1)
        .Bind("logoPanel/iconYearPanelCLB", &OpeningDayUI::iconYearPanelCLB)
        .Bind("logoPanel/iconYearPanelCLB/yearText2", &OpeningDayUI::yearText2)
        .Bind("windowBgImage", &OpeningDayUI::windowBgImage)
        .Bind("windowBgImage/awayBgImage", &OpeningDayUI::awayBgImage)
        .Bind("windowBgImage/awayBgImage/awayIconImage", &OpeningDayUI::awayIconImage)
        .Bind("windowBgImage/awayBgImage/awayNameText", &OpeningDayUI::awayNameText)
        .Bind("windowBgImage/homeBgImage", &OpeningDayUI::homeBgImage)
        .Bind("windowBgImage/homeBgImage/homeIconImage", &OpeningDayUI::homeIconImage)
        .Bind("windowBgImage/homeBgImage/homeNameText", &OpeningDayUI::homeNameText)
        .Bind("windowBgImage/ballSlot/ballImage", &OpeningDayUI::ballImage)
        .Bind("girlImage", &OpeningDayUI::girlImage)
        .Bind("speakPanel", &OpeningDayUI::speakPanel)
        .Bind("speakPanel/speakText", &OpeningDayUI::speakText)
        .Bind("fullScreenNextBtn", &OpeningDayUI::fullScreenNextBtn);
}

// Either side of the pairing may be the role's club; the name put into the text comes from the
// role's TeamCode, not from the side that matched. An absent pairing goes straight to the generic
// text.
std::string OpeningDayUI::Speech(const std::optional<TeamVs>& pairing) {
    if (pairing && (ConfClubExtensions::IsMine(pairing->AwayTeam) || ConfClubExtensions::IsMine(pairing->HomeTeam)))
        return Utility::SafeFormat(UIUtil::Local(FlowTexts::KeyOwnClubSpeech),
                                   ClubName(FastLink::RoleMiniData()->TeamCode()));
    const std::string generic = UIUtil::Local(FlowTexts::KeyGenericSpeech);
    std::vector<std::string> parts;
    // Each character of SpeechSeparator splits on its own. The split yields at least one part even
    // for an empty text, so the last index below can't go under zero.
    boost::algorithm::split(parts, generic, boost::algorithm::is_any_of(FlowTexts::SpeechSeparator));
    // The upper bound is the last index: three parts give the range 0 to 2.
    return parts[static_cast<std::size_t>(Utility::GetRandomInt(0, static_cast<int>(parts.size()) - 1))];
}

void OpeningDayUI::OnRecord(const OpeningDayUIProperties& shown) {
    SetData(shown);
    PlayAnim();
    AudioManager::Instance().PlayUIMusic(FlowTexts::OpeningDayMusic);
}

void OpeningDayUI::SetData(const OpeningDayUIProperties& shown) {
    OpeningDayYear::Show(*yearText1, *yearText2, *iconYearPanelMBP, *iconYearPanelCLB);
    // A result forced by the developer tools has none, and neither has a season without a pairing.
    const std::optional<TeamVs> pairing = shown.result ? shown.result->OpeningDayTeamVs() : std::nullopt;
    // Both clubs are filled together or not at all, since the pairing carries the two of them.
    if (pairing) {
        ShowClub(pairing->AwayTeam, *awayIconImage, *awayNameText);
        ShowClub(pairing->HomeTeam, *homeIconImage, *homeNameText);
    }
    // The label starts blank and the words wait in speakStr until the typing tween writes them
    // out.
    speakText->SetText("");
    speakStr = Speech(pairing);
}

void OpeningDayUI::ShowClub(ConfTeamEnum club, Platform::UI::Image& icon, Platform::UI::Text& name) {
    icon.SetSprite(ConfClubExtensions::Logo(club).name);
    name.SetText(ClubName(club));
}

void OpeningDayUI::PlayAnim() {
    // Two sequences driving the same rects would fight over position and alpha, so the old one
    // goes first.
    seq.Kill();
    auto& windowBg = windowBgImage->Rect();
    auto& awayIcon = awayIconImage->Rect();
    auto& awayName = Platform::UI::RectOf(awayNameText->Object());
    auto& homeIcon = homeIconImage->Rect();
    auto& homeName = Platform::UI::RectOf(homeNameText->Object());
    auto& next = Platform::UI::RectOf(fullScreenNextBtn->Object());
    // Everything that fades in later must start clear here. The ball isn't in the list because it
    // is hidden by its zero scale, and the two club backgrounds by their zero fill.
    for (Platform::UI::RectTransform* faded :
         {logoPanel, &windowBg, girlImage, speakPanel, &awayIcon, &awayName, &homeIcon, &homeName, &next})
        MakeClear(*faded);
    // The offsets from here on are start poses, and each move tween below ends at 0 on the axis
    // displaced here. A changed offset therefore alters the travel, not the resting place.
    logoPanel->SetLocalPosition({0, -50, 0});
    windowBg.SetLocalPosition({0, -50, 0});
    girlImage->SetLocalPosition({-200, 0, 0});
    // The tween turns the panel by a relative -15 degrees, so it must start at 15 to end upright;
    // changing one number means changing the other.
    speakPanel->SetLocalRotationZ(15);
    speakText->SetText("");
    ballImage->SetLocalPosition({0, -80, 0});
    ballImage->SetLocalScale({0, 0, 0});
    awayBgImage->SetFillAmount(0);
    homeBgImage->SetFillAmount(0);
    next.SetLocalPosition({0, -50, 0});

    seq = Platform::TweenEngine::Current().NewSequence();
    // Times are absolute seconds from the start, so a longer step doesn't push later ones back.
    // Typing starts at 0.7 and lasts 1.5, ending at 2.2 as the ball appears; the ball grows to 1.6
    // by 2.4 and shrinks to 1 by 2.6, when the club backgrounds begin to fill.
    seq.Insert(0, TweenShortcuts::LocalMoveY(*logoPanel, 0, 0.3f))
        .Insert(0, FadeIn(*logoPanel, 0.3f))
        .Insert(0.3f, TweenShortcuts::LocalMoveY(windowBg, 0, 0.4f))
        .Insert(0.3f, FadeIn(windowBg, 0.4f))
        .Insert(0.3f, TweenShortcuts::LocalMoveX(*girlImage, 0, 0.8f).SetEase(Ease::OutBack))
        .Insert(0.3f, FadeIn(*girlImage, 0.8f))
        .Insert(0.3f, TweenShortcuts::LocalRotateBy(*speakPanel, -15, 0.8f).SetEase(Ease::OutBounce))
        .Insert(0.3f, FadeIn(*speakPanel, 0.8f))
        .Insert(0.7f, TweenShortcuts::TypeText(*speakText, speakStr, 1.5f))
        .Insert(2.2f, TweenShortcuts::Scale(*ballImage, 1.6f, 0.2f).SetEase(Ease::OutSine))
        .Insert(2.2f, TweenShortcuts::LocalMoveY(*ballImage, 0, 0.2f))
        .Insert(2.4f, TweenShortcuts::Scale(*ballImage, 1, 0.2f).SetEase(Ease::InSine))
        .Insert(2.6f, TweenShortcuts::Fill(*awayBgImage, 1, 0.2f))
        .Insert(2.6f, TweenShortcuts::Fill(*homeBgImage, 1, 0.2f));
    // The icons and names fade in from 2.6 to 3.0 s, starting together with the fills behind them.
    for (Platform::UI::RectTransform* club : {&awayIcon, &awayName, &homeIcon, &homeName})
        seq.Insert(2.6f, FadeIn(*club, 0.4f).SetEase(Ease::InOutCubic));
    // The button comes last, rising and fading in from 3.5 to 3.7 s, after the speech and clubs
    // are complete.
    seq.Insert(3.5f, TweenShortcuts::LocalMoveY(next, 0, 0.2f)).Insert(3.5f, FadeIn(next, 0.2f));
}

void OpeningDayUI::AddListeners() { nextClick_ = fullScreenNextBtn->onClick.Add([this] { OnClickNext(); }); }

// Needs the handle stored by AddListeners, so the two must stay paired.
void OpeningDayUI::RemoveListeners() { fullScreenNextBtn->onClick.Remove(nextClick_); }

void OpeningDayUI::OnClickNext() {
    if (!TakeTap())
        return;
    CrashLogManager::Instance().LogButtonTrig(ScreenName, FlowTexts::NextBtn);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    Leave();
    AudioManager::Instance().StopUIMusic();
}

}  // namespace Pellagon

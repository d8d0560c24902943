/*
 * Presents an award vote as a timed show: the ballot rolls by, then the winner's card is revealed
 * if there is a winner. OnRecord fills the widgets, puts them in their starting poses and waits
 * for a layout rebuild before PlayEnterAnim builds the sequence. InitAnim and the tweens are
 * pairs: one sets the hidden or shifted start, the other moves to the final value, so a change to
 * either usually needs a change to both. The record is shared through data_, and seq carries the
 * timeline across the methods.
 */
#include "ui/screens/flow/season/MvpUI.h"

#include "foundation/config/extensions/ConfCountryExtensions.h"
#include "foundation/config/extensions/ConfHonorExtensions.h"
#include "foundation/util/Utility.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/SpriteLibrary.h"
#include "state/FastLink.h"
#include "ui/screens/career/widgets/PanelCells.h"
#include "ui/screens/flow/season/SeasonClubView.h"
#include "ui/screens/flow/season/SeasonEndTexts.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/icons/IconUtil.h"

namespace Pellagon {

using Platform::Ease;
using Platform::TweenShortcuts;

namespace {

constexpr std::string_view ScreenName = "MvpUI";

Platform::UI::RectTransform& RectOfPanel(DarkLightItem& panel) { return Platform::UI::RectOf(panel.Object()); }

}  // namespace

void MvpUI::DeclareFields(Platform::FieldList& fields) {
    EventShowPanel::DeclareFields(fields);
    const std::string top = "topScreen/", card = "winnerPanel/";
    fields.Bind(top + "titleIconImage", &MvpUI::titleIconImage)
        .Bind(top + "titleText", &MvpUI::titleText)
        .Bind("logoImage", &MvpUI::logoImage)
        .Bind("topScreen", &MvpUI::topScreen)
        .Bind("sides/leftBgImage", &MvpUI::leftBgImage)
        .Bind("sides/rightBgImage", &MvpUI::rightBgImage)
        .Bind("listViewport/playerListPanel", &MvpUI::playerListPanel)
        .Bind("listViewport/playerListPanel/mvpUIScreenItemRoot", &MvpUI::mvpUIScreenItemRoot)
        .Bind("listViewport/playerListPanel/mvpUIScreenItemRoot/mvpUIScreenItemTemplate", &MvpUI::mvpUIScreenItemTemplate)
        .Bind("winnerPanel", &MvpUI::winnerPanel)
        .Bind(card + "cupImage", &MvpUI::cupImage)
        .Bind(card + "lineSlot0/line0/teamIconImage", &MvpUI::teamIconImage)
        .Bind(card + "lineSlot0/line0/teamNameText", &MvpUI::teamNameText)
        .Bind(card + "lineSlot1/line1/divisionText", &MvpUI::divisionText)
        .Bind(card + "lineSlot2/line2/playerNameText", &MvpUI::playerNameText)
        .Bind(card + "lineSlot3/line3/countryImage", &MvpUI::countryImage)
        .Bind(card + "badgeSlotPitcher/pitcherPanel", &MvpUI::pitcherPanel)
        .Bind(card + "badgeSlotBatter/batterPanel", &MvpUI::batterPanel)
        .Add("posItem2", &MvpUI::posItem2)
        .Add("lines", &MvpUI::lines)
        .Add("normalNameColor", &MvpUI::normalNameColor)
        .Add("selfNameColor", &MvpUI::selfNameColor);
}

void MvpUI::OnRecord(const MvpUIProperties& shown) {
    // Keeps a pointer, not a copy, so the record must stay alive until the delayed PlayEnterAnim
    // has read it.
    data_ = &shown;
    SetData();
    InitAnim();
    // PlayEnterAnim measures the list's height, which depends on the rows just filled in, so it
    // has to wait for the rebuild.
    PanelCells::RebuildNextFrame(*this, [this] { PlayEnterAnim(); });
    AudioManager::Instance().PlayUIMusic(SeasonEndTexts::MvpMusic, true);
}

void MvpUI::SetData() {
    const MvpUIProperties& shown = *data_;
    const std::string league(EnumToString(shown.ConfMatchEnum));
    titleIconImage->SetSprite(IconUtil::GetMVPLeagueIcon(league).name);
    titleText->SetText(Utility::SafeFormat(UIUtil::Local(SeasonEndTexts::KeyMvpTitleFormat), FastLink::Today().Year(),
                                           ConfHonorExtensions::Name(shown.ConfHonorEnum)));
    logoImage->SetSprite(IconUtil::GetMVPLeagueIcon(league).name);
    logoImage->SetNativeSize();
    playerListPanel->Object().SetActive(true);
    const auto& ballot = shown.AwardPlayerList;
    PanelCells::Show<MvpUIScreenItem>(mvpUIScreenItemList, &mvpUIScreenItemTemplate->Object(), *mvpUIScreenItemRoot, ballot.size(),
                     [&](MvpUIScreenItem& row, std::size_t i) { row.SetData(ballot[i]); });
    // Without a winner the card keeps its old contents, which do not show because PlayEnterAnim
    // leaves the card inactive.
    if (shown.WinAwardPlayer)
        SetWinnerCard(*shown.WinAwardPlayer);
}

void MvpUI::SetWinnerCard(const AwardPlayer& winner) {
    cupImage->SetSprite(ConfHonorExtensions::Logo(data_->ConfHonorEnum).name);
    // Both badges are set each time, so the light of an earlier winner's duty goes out.
    pitcherPanel->SetLight(data_->WinnerDuty == PlayerDuty::PITCHER);
    batterPanel->SetLight(data_->WinnerDuty == PlayerDuty::BATTER);
    SeasonClubView::Show(ScreenName, winner.teamCode, *teamIconImage, teamNameText);
    divisionText->SetText(SeasonClubView::DivisionName(ScreenName, winner.teamCode));
    playerNameText->SetText(winner.Name);
    // One colour for club and player name, chosen again for each winner so that a previous role
    // win does not leave its colour behind.
    const Platform::Color color = winner.IsUser ? selfNameColor : normalNameColor;
    teamNameText->SetColor(color);
    playerNameText->SetColor(color);
    // An optional widget, unlike the others on the card, which are used without a check.
    if (posItem2 != nullptr)
        posItem2->SetData(static_cast<Sim::Position>(winner.Position));
    countryImage->SetSprite(ConfCountryExtensions::Logo(winner.ConfCountryEnum).name);
}

void MvpUI::InitAnim() {
    // Stops the last show before the poses are reset, as its tweens would otherwise keep moving
    // the same widgets.
    seq.Kill();
    seq = {};
    cheeringSkeleton->SetAnimation(0, AllStarTexts::IdleAnimation, true);
    Extensions::SetAlpha(*darkImage, 1);
    topScreen->SetAnchoredPosition({topScreen->AnchoredPosition().x, -100});
    leftBgImage->SetAnchoredPosition({-200, leftBgImage->AnchoredPosition().y});
    rightBgImage->SetAnchoredPosition({200, rightBgImage->AnchoredPosition().y});
    Extensions::SetAlpha(*logoImage, 0);
    // List and card are both active here, so they can take part in the layout rebuild;
    // PlayEnterAnim hides them again before the sequence reveals them.
    playerListPanel->Object().SetActive(true);
    playerListPanel->SetAnchoredPosition({playerListPanel->AnchoredPosition().x, 0});
    winnerPanel->SetActive(true);
    Extensions::SetAlpha(*cupImage, 0);
    // Five times its size and transparent, so that the cup later shrinks into place while fading
    // in.
    Platform::UI::RectOf(cupImage->Object()).SetLocalScale({5, 5, 1});
    for (Platform::UI::RectTransform* line : lines) {
        Extensions::SetAlpha(*line, 0);
        line->SetAnchoredPosition({line->AnchoredPosition().x, -100});
    }
    // The badges start 100 to the left and right of their final x of 0, and so slide in from
    // opposite sides.
    for (auto [panel, x] : {std::pair{pitcherPanel, -100.f}, std::pair{batterPanel, 100.f}}) {
        panel->Object().SetActive(false);
        auto& rect = RectOfPanel(*panel);
        rect.SetLocalPosition({x, rect.LocalPosition().y, rect.LocalPosition().z});
        Extensions::SetAlpha(rect, 0);
    }
    paperParticle->Object().SetActive(false);
    closeButton->Object().SetActive(false);
    Extensions::SetAlpha(closeButton->Object(), 0);
}

void MvpUI::PlayEnterAnim() {
    const MvpUIProperties& shown = *data_;
    BeginShow();
    // These four run together for 0.8 s, and the interval then holds the picture for 0.3 s before
    // the list appears. The logo stops at an alpha of 0.2, staying faint behind the ballot.
    seq.Join(TweenShortcuts::AnchorPosY(*topScreen, 0, 0.8f).SetEase(Ease::OutBack))
        .Join(TweenShortcuts::AnchorPosX(*leftBgImage, 2, 0.8f))
        .Join(TweenShortcuts::AnchorPosX(*rightBgImage, 2, 0.8f))
        .Join(AnimationExtensions::TweenAlpha(*logoImage, 0.2f, 0.8f))
        .AppendInterval(0.3f);
    // Hidden at once, while the callback that shows it again waits its turn in the sequence.
    playerListPanel->Object().SetActive(false);
    seq.AppendCallback([this] { playerListPanel->Object().SetActive(true); });
    // The roll ends at the list's own height, plus the parent's height if a winner follows. A list
    // 1200 high in a parent 800 high moves to 1200 without a winner and to 2000 with one.
    float rollTo = playerListPanel->Size().y;
    if (shown.WinAwardPlayer)
        if (const auto* parent = playerListPanel->ParentRect())
            rollTo += parent->Size().y;
    // The duration depends on the number of candidates, not the distance, so the longer roll
    // before a winner is also faster. Linear easing keeps the speed even.
    seq.Append(TweenShortcuts::AnchorPosY(*playerListPanel, rollTo, RollDuration(shown.AwardPlayerList.size()))
                   .SetEase(Ease::Linear));
    // Takes effect immediately; with a winner, a callback in AppendWinnerShow turns the card back
    // on.
    winnerPanel->SetActive(false);
    if (shown.WinAwardPlayer)
        AppendWinnerShow(shown.WinAwardPlayer->IsUser);
    // Holds the final picture for 1.2 s, with or without a winner.
    seq.AppendInterval(1.2f);
    EndShow();
}

void MvpUI::AppendWinnerShow(bool roleWon) {
    seq.AppendCallback([this] { Celebrate(); }).Join(AnimationExtensions::TweenAlpha(*logoImage, 0, 0.5f));
    // The list and the card swap inside the sequence; done directly, the swap would happen while
    // the sequence is still being built.
    seq.AppendCallback([this] {
        playerListPanel->Object().SetActive(false);
        winnerPanel->SetActive(true);
    });
    auto& cup = Platform::UI::RectOf(cupImage->Object());
    // The cup is fully opaque after 0.4 s but goes on settling to scale 1 until 0.6 s.
    seq.Append(TweenShortcuts::Scale(cup, 1, 0.6f).SetEase(Ease::OutBack))
        .Join(AnimationExtensions::TweenAlpha(*cupImage, 1, 0.4f));
    // Append makes the lines enter one after another, 0.2 s each, so four lines take 0.8 s; Join
    // lets each line fade in as it moves.
    for (Platform::UI::RectTransform* line : lines)
        seq.Append(TweenShortcuts::AnchorPosY(*line, 0, 0.2f).SetEase(Ease::OutBack))
            .Join(AnimationExtensions::DOFade(*line, 1, 0.2f));
    // Confetti is kept for a win by the role's own player.
    if (roleWon)
        seq.AppendCallback([this] { PlayConfetti(); });
    // InitAnim switched both badges off, so they must be active again before their slide can be
    // seen.
    seq.AppendCallback([this] {
        batterPanel->Object().SetActive(true);
        pitcherPanel->Object().SetActive(true);
    });
    // Joined, not appended, so both badges move at the same time. They are opaque after 0.3 s of
    // the 1.2 s slide.
    for (DarkLightItem* panel : {pitcherPanel, batterPanel}) {
        auto& rect = RectOfPanel(*panel);
        seq.Join(TweenShortcuts::LocalMoveX(rect, 0, 1.2f)).Join(AnimationExtensions::DOFade(rect, 1, 0.3f));
    }
}

}  // namespace Pellagon

/*
 * Shows the hall as a sliding row of cards and plays the induction as one long tween sequence.
 * OnRecord copies the record, fills the cards, resets the stage and defers PlayEnterAnim, which
 * builds the whole sequence up front. Cards below oldIndex_ are this year's inductees: InitAnim
 * hides them and the sequence reveals them from the highest index down to 0. The close button is
 * switched on by the sequence's last steps, and hiding the panel kills both the sequence and the
 * deferred start.
 */
#include "ui/screens/events/season/HOFUI.h"

#include <utility>

#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "state/FastLink.h"
#include "ui/screens/events/season/ClutchHofTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/anim/AnimationExtensions.h"
#include "ui/shell/layout/Extensions.h"

namespace Pellagon {

using Platform::Ease;
using Platform::TweenShortcuts;
using Platform::UI::RectOf;
namespace T = ClutchHofTexts;

namespace {

constexpr float LightAngle = 88;

}  // namespace

void HOFUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    // The row's rectangle, its layout group and the parent for new cards are three fields bound to
    // the same node, so moving that node in the scene means changing all three paths.
    fields.Bind("titleText", &HOFUI::titleText)
        .Bind("hofPlayerListRoot", &HOFUI::hofPlayerListRoot)
        .Bind("hofPlayerListRoot/track/hofPlayerListPanelRect", &HOFUI::hofPlayerListPanelRect)
        .Bind("hofPlayerListRoot/track/hofPlayerListPanelRect", &HOFUI::hofPlayerListPanelLayout)
        .Bind("hofPlayerListRoot/track/hofPlayerListPanelRect", &HOFUI::hofPlayerItemRoot)
        .Bind("hofPlayerItemTemplate", &HOFUI::hofPlayerItemTemplate)
        .Bind("closeButton", &HOFUI::closeButton)
        .Bind("cheeringSkeleton", &HOFUI::cheeringSkeleton)
        .Bind("playerParent", &HOFUI::playerParent)
        .Bind("playerItemTemplate", &HOFUI::playerItemTemplate)
        .Bind("darkImage", &HOFUI::darkImage)
        .Bind("leftLightImage", &HOFUI::leftLightImage)
        .Bind("rightLightImage", &HOFUI::rightLightImage)
        .Bind("paperParticle", &HOFUI::paperParticle);
}

void HOFUI::Awake() {
    APanelController::Awake();
    // ClearAnim runs as a banner goes back to the pool, so a reused one does not carry on with its
    // former flight.
    playerItemPool.BeforeReturnToPoolAction = [](HOFUIFlyItem& item) { item.ClearAnim(); };
    playerItemPool.InitComponentPool(playerItemTemplate, PoolSize, playerParent,
                                     [](HOFUIFlyItem& item) { item.ClearAnim(); });
}

void HOFUI::OnRecord(const HOFUIProperties& shown) {
    closed_ = false;
    // The panel keeps its own list, because the deferred start and the sequence read it after this
    // call has returned.
    players_ = shown.HOFPlayerList();
    oldIndex_ = shown.OldIndex();
    SetData();
    InitAnim();
    // Drops a start still pending from an earlier record; otherwise two enter animations could
    // drive the same row.
    nextFrame_.Kill();
    nextFrame_ = Platform::TweenEngine::Current().DelayedCall(0, [this] { PlayEnterAnim(); });
}

void HOFUI::SetData() {
    titleText->SetText(
        Utility::SafeFormat(std::string(T::HofTitleFormat), FastLink::Today().Year(), UIUtil::Local(T::KeyHofWord)));
    // Cards are added but never destroyed. After a list of 5, a list of 3 reuses cards 0 to 2 and
    // the loop below switches off 3 and 4.
    while (hofPlayerItemList.size() < players_.size()) {
        Platform::GameObject& card = Object().OwnerScene().Instantiate(*hofPlayerItemTemplate, hofPlayerItemRoot);
        hofPlayerItemList.push_back(card.GetComponent<HofPlayerItem>());
    }
    for (std::size_t i = 0; i < hofPlayerItemList.size(); ++i) {
        const bool used = i < players_.size();
        hofPlayerItemList[i]->Object().SetActive(used);
        if (used)
            hofPlayerItemList[i]->SetData(players_[i]);
    }
}

void HOFUI::InitAnim() {
    // The old sequence must die before the reset, or its tweens would go on overwriting the values
    // set here.
    seq.Kill();
    cheeringSkeleton->SetAnimation(0, T::IdleAnimation, true);
    Extensions::SetAlpha(*darkImage, 1);
    playerItemPool.ClearOutComponent();
    leftLightImage->SetLocalRotationZ(LightAngle);
    rightLightImage->SetLocalRotationZ(-LightAngle);
    // Makes the new cards invisible and sets them 100 units low, ready to fade in and rise. The
    // index is unchecked, so oldIndex_ must not exceed the number of players.
    for (int i = 0; i < oldIndex_; ++i) {
        HofPlayerItem& card = *hofPlayerItemList[static_cast<std::size_t>(i)];
        Extensions::SetAlpha(card.Object(), 0);
        card.moveNode->SetLocalPosition({card.moveNode->LocalPosition().x, -100, 0});
    }
    paperParticle->Stop();
    paperParticle->Object().SetActive(false);
    closeButton->Object().SetActive(false);
    Extensions::SetAlpha(closeButton->Object(), 0);
}

// Each card further along shifts the row left by one card width plus the spacing. With a width of
// 200 and a spacing of 20, index 3 gives -660 and index 0 gives 0.
float HOFUI::RowXAt(int index) const {
    const float width = hofPlayerItemTemplate->GetComponent<Platform::UI::RectTransform>()->SizeDelta().x;
    return -(width + hofPlayerListPanelLayout->spacing) * static_cast<float>(index);
}

void HOFUI::PlayEnterAnim() {
    const float n = static_cast<float>(players_.size());
    Platform::UI::RectTransform& row = *hofPlayerListPanelRect;
    // Starts the row one full width to the left, so the first slide runs back towards the newest
    // of the earlier members.
    row.SetAnchoredPosition({-row.SizeDelta().x, row.AnchoredPosition().y});
    seq = Platform::TweenEngine::Current().NewSequence();
    // After 0.8 s the dark image fades while the lights swing in; the joined turns last 1.5 s and
    // so set the length of that step. The slide that follows grows with the hall: 30 players take
    // 30 * 0.2 + 2 = 8 s.
    seq.AppendInterval(0.8f)
        .Append(TweenShortcuts::Fade(*darkImage, 0, 0.8f))
        .Join(TweenShortcuts::Rotate(*leftLightImage, 0, 1.5f).SetEase(Ease::OutBack))
        .Join(TweenShortcuts::Rotate(*rightLightImage, 0, 1.5f).SetEase(Ease::OutBack))
        .Append(TweenShortcuts::AnchorPosX(row, RowXAt(oldIndex_), n * 0.2f + 2))
        .AppendCallback([this] {
            AudioManager::Instance().PlayUIMusic(T::HofMusic);
            // The cheer does not loop, so its completion puts the figure back to idle; a null
            // track is skipped.
            if (auto cheer = cheeringSkeleton->SetAnimation(0, T::CheerAnimation, false))
                cheer->onComplete = [this] { cheeringSkeleton->SetAnimation(0, T::IdleAnimation, true); };
        });
    // Counts down so that index 0 comes last: an oldIndex_ of 3 reveals 2, 1, 0, and 0 reveals
    // none. Each card takes 0.6 + 0.3 + 2 = 2.9 s, as the fade and the rise share their 0.3 s; the
    // role's own card takes 0.5 s more.
    for (int i = oldIndex_ - 1; i >= 0; --i) {
        HofPlayerItem& card = *hofPlayerItemList[static_cast<std::size_t>(i)];
        // Copied for the callback, which runs long after this loop has ended.
        const HOFPlayer player = players_[static_cast<std::size_t>(i)];
        seq.AppendCallback([this, player] { Announce(player); })
            .Append(TweenShortcuts::AnchorPosX(row, RowXAt(i), 0.6f))
            .Append(AnimationExtensions::DOFade(card.Object(), 1, 0.3f))
            .Join(TweenShortcuts::LocalMoveY(*card.moveNode, 0, 0.3f));
        if (player.IsUser)
            seq.AppendCallback([this] {
                   paperParticle->Object().SetActive(true);
                   paperParticle->Play();
               })
                .AppendInterval(0.5f);
        seq.AppendInterval(2);
    }
    // Until this point the button is inactive, so the show cannot be closed by it halfway.
    seq.AppendInterval(1.2f)
        .AppendCallback([this] { closeButton->Object().SetActive(true); })
        .Append(AnimationExtensions::DOFade(closeButton->Object(), 1, 0.5f));
}

// The role's banner stays in the middle; every other flies on and back to the pool.
void HOFUI::Announce(const HOFPlayer& player) {
    HOFUIFlyItem* banner = playerItemPool.GetComponentFormPool();
    // Without a free banner the flight is left out, but the sequence still moves and reveals the
    // card.
    if (banner == nullptr)
        return;
    banner->SetData(player);
    // Taken by value because the flight ends after this call, when the player reference may no
    // longer be valid.
    const bool mine = player.IsUser;
    banner->DoFly([this, mine](HOFUIFlyItem& flown) {
        if (!mine)
            playerItemPool.ReturnComponentToPool(&flown);
    });
}

void HOFUI::AddListeners() { close_ = closeButton->onClick.Add([this] { OnClickCloseButton(); }); }

void HOFUI::RemoveListeners() { closeButton->onClick.Remove(close_); }

void HOFUI::WhileHiding() {
    // Both hold callbacks that capture this panel and would go on changing it while it is hidden.
    nextFrame_.Kill();
    seq.Kill();
}

void HOFUI::OnClickCloseButton() {
    CrashLogManager::Instance().LogButtonTrig(T::HofScreen, T::CloseBtn);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // Every tap is logged and heard, but only the first gets past this exchange to leave and stop
    // the music.
    if (std::exchange(closed_, true))
        return;
    Leave();
    AudioManager::Instance().StopUIMusic();
}

}  // namespace Pellagon

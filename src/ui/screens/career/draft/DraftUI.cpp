/*
 * Plays the draft as one timed show over two pages of picks. OnPropertiesSet takes the players
 * from the record, SetData fills or hides the rows, and PlayEnterAnim then builds the whole
 * sequence from the rows left active, so the filling must come first. Page one opens, is announced
 * and folds away; page two opens and is announced; the bubble speaks, and only then does the close
 * button appear. Cheers run on their own timers beside the sequence. Hiding the panel kills both,
 * as their callbacks work on its widgets.
 */
#include "ui/screens/career/draft/DraftUI.h"

#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "ui/screens/career/draft/DraftScreenTexts.h"
#include "ui/screens/flow/FlowTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/anim/AnimationExtensions.h"
#include "ui/shell/layout/Extensions.h"

#include <boost/core/demangle.hpp>
#include <fmt/format.h>

#include <typeinfo>
#include <utility>

namespace Pellagon {

using Platform::Ease;
using Platform::TweenShortcuts;
using Platform::UI::RectOf;

namespace {

namespace T = DraftScreenTexts;

constexpr int PoolSize = 3;

// A hidden row may still hold the data of an earlier board, so being active is tested as well. An
// order of 0 counts as picked, -1 doesn't.
bool Picked(const DraftUIScreenItem& row) { return row.Object().ActiveSelf() && row.Data.UserDraftOrder >= 0; }

}  // namespace

void DraftUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("closeButton", &DraftUI::closeButton)
        .Bind("darkImage", &DraftUI::darkImage)
        .Bind("top/topLightFrameImage", &DraftUI::topLightFrameImage)
        .Bind("top/topLightFrameImage/topLightLeft1", &DraftUI::topLightLeft1)
        .Bind("top/topLightFrameImage/topLightLeft2", &DraftUI::topLightLeft2)
        .Bind("top/topLightFrameImage/topLightRight2", &DraftUI::topLightRight2)
        .Bind("top/topLightFrameImage/topLightRight1", &DraftUI::topLightRight1)
        .Bind("board/listScreen", &DraftUI::listScreen)
        .Bind("board/listScreen/titlePanel1", &DraftUI::titlePanel1)
        .Bind("board/listScreen/titlePanel2", &DraftUI::titlePanel2)
        .Bind("board/listScreen/layout1", &DraftUI::layout1)
        .Bind("board/listScreen/layout2", &DraftUI::layout2)
        .Bind("board/leftScreenIconImage", &DraftUI::leftScreenIconImage)
        .Bind("board/rightScreenIconImage", &DraftUI::rightScreenIconImage)
        .Bind("playerParent", &DraftUI::playerParent)
        .Bind("playerItemPrefab", &DraftUI::playerItemPrefab)
        .Bind("paperParticle", &DraftUI::paperParticle)
        .Bind("cheeringSkeleton", &DraftUI::cheeringSkeleton)
        .Bind("npcPanel", &DraftUI::npcPanel)
        .Bind("npcPanel/bubbleImage", &DraftUI::bubbleImage)
        .Bind("npcPanel/bubbleImage/bubbleText", &DraftUI::bubbleText);
}

void DraftUI::Awake() {
    APanelController::Awake();
    draftUIScreenItemList1 = layout1->GetComponentsInChildren<DraftUIScreenItem>(true);
    draftUIScreenItemList2 = layout2->GetComponentsInChildren<DraftUIScreenItem>(true);
    // An item's flight is cleared before it goes back, so a reused item doesn't carry on with the
    // animation of the player before.
    playerItemPool.BeforeReturnToPoolAction = [](DraftUIFlyItem& item) { item.ClearAnim(); };
    playerItemPool.InitComponentPool(playerItemPrefab, PoolSize, playerParent,
                                     [](DraftUIFlyItem& item) { item.ClearAnim(); });
}

// Without a record the board is empty; a record of another type is the chain's fault: said, and
// the chain goes on.
void DraftUI::OnPropertiesSet() {
    closed_ = false;
    leaveAtOnce_ = false;
    const DraftUIProperties* record = properties ? properties->As<DraftUIProperties>() : nullptr;
    // Properties that carry no record pass this test and give an empty board; only a record that
    // is there but fails the cast is refused.
    if (properties && properties->record && record == nullptr) {
        // fmt::runtime is needed for a format text that isn't checked while compiling. The text
        // must therefore fit these two arguments, or fmt throws when it is used.
        BaseDebug::LogError(fmt::format(fmt::runtime(FlowTexts::PopRecordOfOtherType), ScreenId(),
                                        boost::core::demangle(typeid(DraftUIProperties).name())));
        // The panel is only marked here, while it is still being set up; AfterActive does the
        // hiding. The early return also means that no sequence, cheer or music is started for it.
        leaveAtOnce_ = true;
        return;
    }
    board_ = record && record->draftResult ? record->draftResult->DraftPlayers() : std::vector<Data::DraftPlayer>{};
    // The order matters: PlayEnterAnim looks at which rows are active while it builds its steps.
    // InitNpcPanel may come last, because the step that shows the panel runs seconds later.
    SetData();
    PlayEnterAnim();
    StartCheers();
    InitNpcPanel();
}

void DraftUI::AfterActive() {
    if (!leaveAtOnce_)
        return;
    UIController::Instance().HidePanel<DraftUI>();
    CheckNextPop();
}

void DraftUI::AddListeners() { close_ = closeButton->onClick.Add([this] { OnClickClose(); }); }

void DraftUI::RemoveListeners() { closeButton->onClick.Remove(close_); }

// The music and the cheering belong to this showing only: after a close they would stop the
// background music that the close has just brought back.
void DraftUI::WhileHiding() {
    seq.Kill();
    for (Platform::Sequence& cheer : cheers_)
        cheer.Kill();
}

// Both pages number their rows from 01; rows without an entry are hidden.
void DraftUI::SetData() {
    for (std::size_t page = 0; page < 2; ++page) {
        std::vector<DraftUIScreenItem*>& rows = page == 0 ? draftUIScreenItemList1 : draftUIScreenItemList2;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Page 1 continues where page 0 stops: if PageSize were 10, its row 2 would show entry
            // 12, while the index passed on is still 2. The rows of a page must not outnumber
            // PageSize, or the first page would repeat entries of the second.
            const std::size_t entry = page * PageSize + i;
            rows[i]->Object().SetActive(entry < board_.size());
            if (entry < board_.size())
                rows[i]->SetData(int(i), board_[entry]);
        }
    }
}

// The cases go from general to specific. A missing role reads as not signed up, a signed-up role
// with an order of 0 or less as not picked, and an order of 7 puts 7 into the picked text.
std::string DraftUI::NpcSayText() {
    auto role = FastLink::RoleData();
    if (!role || !role->DraftData.IsSignUp)
        return UIUtil::Local(T::KeyBubbleNotSignedUp);
    if (role->DraftData.DraftOrder <= 0)
        return UIUtil::Local(T::KeyBubbleNotPicked);
    return Utility::SafeFormat(UIUtil::Local(T::KeyBubblePicked), role->DraftData.DraftOrder);
}

void DraftUI::StartCheers() {
    for (std::size_t i = 0; i < cheers_.size(); ++i) {
        cheers_[i].Kill();
        // The times count from the showing and aren't tied to the steps of seq, so a change to the
        // length of the enter animation shifts the cheers against it. CheerAt needs a time for
        // each element of cheers_.
        cheers_[i] = Platform::TweenEngine::Current().DelayedCall(CheerAt[i], [this] { Cheer(); }, true);
    }
}

void DraftUI::Cheer() {
    AudioManager::Instance().PlayUIMusic(T::DraftMusic);
    auto cheering = cheeringSkeleton->SetAnimation(0, T::CheerAnimation, false);
    // The cheer plays once and its end brings back the looping idle, since a single play would
    // otherwise not return to it. Without an entry there is nothing to hang the callback on.
    if (cheering)
        cheering->onComplete = [this] { cheeringSkeleton->SetAnimation(0, T::IdleAnimation, true); };
}

// Shrinks and hides the bubble so that PlayNpcSay can grow it from nothing; without this a second
// showing would open with the bubble of the first.
void DraftUI::InitNpcPanel() {
    npcPanel->SetActive(false);
    bubbleImage->Object().SetActive(false);
    Extensions::SetAlpha(*bubbleImage, 0);
    bubbleImage->Rect().SetLocalScale({0, 0, 1});
}

// Puts each animated part into its starting pose, whatever point an earlier showing had reached.
// The layouts and titles are switched off as well as folded, so that page two can't show while
// page one is up.
void DraftUI::ResetEnterState() {
    Extensions::SetAlpha(*darkImage, 1);
    Extensions::SetAlpha(*topLightFrameImage, 0);
    auto& frame = topLightFrameImage->Rect();
    frame.SetLocalPosition({frame.LocalPosition().x, -100, 0});
    for (Platform::UI::Image* light : {topLightLeft1, topLightLeft2, topLightRight2, topLightRight1})
        Extensions::SetAlpha(*light, 0);
    for (Platform::UI::RectTransform* title : {titlePanel1, titlePanel2}) {
        title->Object().SetActive(false);
        title->SetLocalScale({1, 0, 1});
    }
    layout1->SetActive(false);
    layout2->SetActive(false);
    AnimationExtensions::CanvasGroupOf(listScreen->Object()).alpha = 0;
    listScreen->SetLocalPosition({listScreen->LocalPosition().x, 180, 0});
    auto& left = leftScreenIconImage->Rect();
    auto& right = rightScreenIconImage->Rect();
    Extensions::SetAlpha(*leftScreenIconImage, 0);
    Extensions::SetAlpha(*rightScreenIconImage, 0);
    left.SetLocalPosition({-480, left.LocalPosition().y, 0});
    right.SetLocalPosition({480, right.LocalPosition().y, 0});
    // Only the scale of the rows is reset here. Their active flags come from SetData and must
    // stay, because the sequence is built from them next.
    for (auto* rows : {&draftUIScreenItemList1, &draftUIScreenItemList2})
        for (DraftUIScreenItem* row : *rows)
            RectOf(row->Object()).SetLocalScale({1, 0, 1});
    // Clears the items still out of the pool, among them the role's own, which Announce doesn't
    // give back.
    playerItemPool.ClearOutComponent();
    paperParticle->Stop();
    paperParticle->Object().SetActive(false);
    // Being inactive, the button can't be tapped until the last steps of the sequence, so the show
    // runs through before it can be closed from here.
    closeButton->Object().SetActive(false);
    Extensions::SetAlpha(RectOf(closeButton->Object()), 0);
}

void DraftUI::PlayEnterAnim() {
    seq.Kill();
    cheeringSkeleton->SetAnimation(0, T::IdleAnimation, true);
    ResetEnterState();
    auto& frame = topLightFrameImage->Rect();
    // Makes a callback that switches a lamp on at once instead of fading it. The four come on at
    // 0.7, 1.7, 2.7 and 3.7 seconds, alternating between left and right.
    auto light = [](Platform::UI::Image* image) { return [image] { Extensions::SetAlpha(*image, 1); }; };
    seq = Platform::TweenEngine::Current().NewSequence();
    seq.Append(TweenShortcuts::Fade(*topLightFrameImage, 1, 0.2f))
        .Join(TweenShortcuts::LocalMoveY(frame, 0, 0.2f))
        .AppendInterval(0.5f)
        .AppendCallback(light(topLightLeft1))
        .AppendInterval(1)
        .AppendCallback(light(topLightRight2))
        .AppendInterval(1)
        .AppendCallback(light(topLightLeft2))
        .AppendInterval(1)
        .AppendCallback(light(topLightRight1))
        .AppendInterval(1)
        .Append(TweenShortcuts::Fade(*darkImage, 0, 0.5f))
        .Join(AnimationExtensions::DOFade(*listScreen, 1, 0.5f))
        .Join(TweenShortcuts::LocalMoveY(*listScreen, 296, 0.5f))
        .Join(TweenShortcuts::Fade(*leftScreenIconImage, 1, 0.5f))
        .Join(TweenShortcuts::LocalMoveX(leftScreenIconImage->Rect(), -217, 0.5f).SetEase(Ease::OutBack))
        .Join(TweenShortcuts::Fade(*rightScreenIconImage, 1, 0.5f))
        .Join(TweenShortcuts::LocalMoveX(rightScreenIconImage->Rect(), 217, 0.5f).SetEase(Ease::OutBack))
        .AppendInterval(0.3f);
    // The first page begins to open at 5.5 seconds: 4.7 for the frame and lamps, 0.5 for the board
    // and a pause of 0.3.
    AppendPage(draftUIScreenItemList1, *titlePanel1, *layout1);
    seq.AppendCallback([this] { playerParent->SetActive(true); });
    AppendAnnouncements(draftUIScreenItemList1);
    // Page one folds up faster than it opened, 0.02 seconds a row against 0.05, and its layout is
    // switched off only once the last row has closed. Page two is not folded and stays up behind
    // the bubble.
    seq.Append(TweenShortcuts::ScaleY(*titlePanel1, 0, 0.05f));
    for (DraftUIScreenItem* row : draftUIScreenItemList1)
        if (row->Object().ActiveSelf())
            seq.Append(TweenShortcuts::ScaleY(RectOf(row->Object()), 0, 0.02f));
    seq.AppendCallback([this] {
        titlePanel1->Object().SetActive(false);
        layout1->SetActive(false);
    });
    AppendPage(draftUIScreenItemList2, *titlePanel2, *layout2);
    AppendAnnouncements(draftUIScreenItemList2);
    PlayNpcSay();
    seq.AppendInterval(0.2f)
        .AppendCallback([this] { closeButton->Object().SetActive(true); })
        .Append(AnimationExtensions::DOFade(RectOf(closeButton->Object()), 1, 0.5f));
}

// Adds the steps that open one page: switch it on, unfold the title, then unfold the active rows
// one by one. Ten rows take 0.1 + 10 * 0.05 = 0.6 seconds. The callback keeps references to title
// and layout, so both must outlive the sequence.
void DraftUI::AppendPage(std::vector<DraftUIScreenItem*>& rows, Platform::UI::RectTransform& title,
                         Platform::GameObject& layout) {
    seq.AppendCallback([&title, &layout] {
           title.Object().SetActive(true);
           layout.SetActive(true);
       })
        .Append(TweenShortcuts::ScaleY(title, 1, 0.1f));
    for (DraftUIScreenItem* row : rows)
        if (row->Object().ActiveSelf())
            seq.Append(TweenShortcuts::ScaleY(RectOf(row->Object()), 1, 0.05f));
}

// Each pick gets a slot of AnnounceSeconds, so the third starts two slots after the first. Rows
// that aren't picked add no pause. The rows are tested now, while the sequence is built, but their
// data is read only when Announce runs.
void DraftUI::AppendAnnouncements(const std::vector<DraftUIScreenItem*>& rows) {
    for (DraftUIScreenItem* row : rows)
        if (Picked(*row))
            seq.AppendCallback([this, row] { Announce(*row); }).AppendInterval(AnnounceSeconds);
}

// The role's announcement stays in view with the paper burst; every other flies on and back.
void DraftUI::Announce(DraftUIScreenItem& row) {
    DraftUIFlyItem* item = playerItemPool.GetComponentFormPool();
    // The row is highlighted even if the pool gives no item; in that case just the flight and the
    // paper burst are left out.
    row.PlaySelect();
    if (item == nullptr)
        return;
    item->SetData(row.Data);
    const bool mine = row.Data.IsUser;
    item->DoFly([this, mine](DraftUIFlyItem& flown) {
        // Returning the item at the end of its flight lets a small pool serve a whole board.
        if (!mine)
            playerItemPool.ReturnComponentToPool(&flown);
    });
    if (mine) {
        paperParticle->Object().SetActive(true);
        paperParticle->Play();
    }
}

void DraftUI::PlayNpcSay() {
    // The text is chosen when the sequence is built, so it reflects the role's draft data at the
    // moment of showing, not when the bubble opens.
    const std::string text = NpcSayText();
    auto& bubble = bubbleImage->Rect();
    seq.AppendCallback([this] {
           npcPanel->SetActive(true);
           bubbleImage->Object().SetActive(true);
           // Emptied before the bubble grows, so the words of an earlier showing aren't seen.
           // Growing takes 0.5 seconds, typing 1.5 and the pause 0.5, 2.5 in all.
           bubbleText->SetText({});
       })
        .Append(TweenShortcuts::Scale(bubble, 1.0f, 0.5f).SetEase(Ease::OutBack))
        .Join(TweenShortcuts::Fade(*bubbleImage, 1, 0.5f))
        .Append(TweenShortcuts::TypeText(*bubbleText, text, 1.5f))
        .AppendInterval(0.5f);
}

void DraftUI::OnClickClose() {
    CrashLogManager::Instance().LogButtonTrig(T::DraftUIName, T::BoardCloseButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // The exchange sets the flag and tells whether it was set already, so a second tap is logged
    // and heard but can't move the chain on twice.
    if (std::exchange(closed_, true))
        return;
    UIController::Instance().HidePanel<DraftUI>();
    CheckNextPop();
    // The music is stopped after the panel is hidden: by then WhileHiding should have killed the
    // cheers, and a cheer still waiting would start the draft music again.
    AudioManager::Instance().StopUIMusic();
}

}  // namespace Pellagon

/*
 * Lets the player choose among the offered clubs and promotes the role to the chosen one. OnRecord
 * fills the rows, rebuilds teamToggleDic and stores the first club; AddListeners and PlayEnterAnim
 * both walk that map, so they must run after it. Toggle events then move selectedClubId, which the
 * enter button reads. The enter button stays inactive until the opening animation has shown every
 * row.
 */
#include "ui/screens/career/draft/DraftTeamSelectUI.h"

#include "career/RoleDataUtil.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/AsyncTaskUtil.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/RoleDataExtensions.h"
#include "ui/UIPorts.h"
#include "ui/screens/career/draft/DraftScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/anim/AnimationExtensions.h"
#include "ui/shell/layout/Extensions.h"

#include <fmt/format.h>

namespace Pellagon {

using Platform::Ease;
using Platform::TweenShortcuts;

namespace {

namespace T = DraftScreenTexts;

constexpr float ReviewAfterSeconds = 1;

}  // namespace

void DraftTeamSelectUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("enterBtn", &DraftTeamSelectUI::enterBtn)
        .Bind("darkImage", &DraftTeamSelectUI::darkImage)
        .Bind("listScreen", &DraftTeamSelectUI::listScreen)
        .Bind("listScreen/leftScreenIconImage", &DraftTeamSelectUI::leftScreenIconImage)
        .Bind("listScreen/rightScreenIconImage", &DraftTeamSelectUI::rightScreenIconImage)
        .Bind("listScreen/titlePanel", &DraftTeamSelectUI::titlePanel)
        .Bind("listScreen/congratulationText", &DraftTeamSelectUI::congratulationText)
        .Bind("listScreen/selectTipText", &DraftTeamSelectUI::selectTipText);
}

void DraftTeamSelectUI::Awake() {
    APanelController::Awake();
    draftTeamSelectItems = Object().GetComponentsInChildren<DraftTeamSelectItem>(true);
    // The resting height is read once, here, because PlayEnterAnim moves the button; a reading
    // taken during a later showing could return the shifted place.
    btnPosY = Platform::UI::RectOf(enterBtn->Object()).AnchoredPosition().y;
}

// Rows for the clubs given, the rest hidden; the first club is chosen and kept as the pending one.
void DraftTeamSelectUI::OnRecord(const DraftTeamSelectUIProperties& shown) {
    // Choice and map start afresh, so nothing from an earlier record can be promoted or listened
    // to.
    teamToggleDic = {};
    selectedClubId = ConfTeamEnum::NONE;
    const std::vector<ConfTeamEnum>& clubs = shown.teamList;
    for (std::size_t i = 0; i < draftTeamSelectItems.size(); ++i) {
        DraftTeamSelectItem& row = *draftTeamSelectItems[i];
        row.Object().SetActive(i < clubs.size());
        if (i >= clubs.size())
            continue;
        row.SetData(clubs[i]);
        // The map is keyed by club, so the list must hold distinct ones: a repeated club would
        // keep only its last row here, and the earlier row would get no listener.
        teamToggleDic[clubs[i]] = &row;
        row.SetSelect(i == 0, false);
        // The rows come in as a cascade: row 0 starts at once, row 1 after 0.05 seconds, row 2
        // after 0.10.
        row.PlayShowAnim(float(i) * RowDelaySeconds);
    }
    if (clubs.size() < draftTeamSelectItems.size())
        BaseDebug::LogError(fmt::format(T::TooFewClubs, clubs.size(), draftTeamSelectItems.size()));
    // With no clubs selectedClubId stays NONE, which OnClickEnterBtn handles by leaving without a
    // promotion.
    if (clubs.empty())
        return;
    selectedClubId = clubs.front();
    if (auto role = FastLink::RoleData()) {
        role->SetPotentialClub(ConfMatchEnum::MiPB, selectedClubId);
        Data::RoleDataExtensions::MarkDirty(*role);
    }
}

void DraftTeamSelectUI::AfterActive() {
    ChainPanel::AfterActive();
    PlayEnterAnim();
}

void DraftTeamSelectUI::AddListeners() {
    enter_ = enterBtn->onClick.Add([this] { OnClickEnterBtn(); });
    // The club is copied into each callback, since the loop's binding is gone by the time a toggle
    // changes.
    for (const auto& [club, row] : teamToggleDic)
        toggles_.emplace_back(row, row->GetToggle().onValueChanged.Add(
                                       [this, club = club](bool isOn) { OnSelectTeamChanged(club, isOn); }));
}

void DraftTeamSelectUI::RemoveListeners() {
    enterBtn->onClick.Remove(enter_);
    // Goes through the recorded pairs and not teamToggleDic, because OnRecord replaces the map
    // while the handles belong to the rows that were subscribed.
    for (auto& [row, handle] : toggles_)
        row->GetToggle().onValueChanged.Remove(handle);
    toggles_.clear();
}

void DraftTeamSelectUI::OnSelectTeamChanged(ConfTeamEnum club, bool isOn) {
    AudioManager::Instance().PlayEffect(T::SelectSound, 1);
    if (DraftTeamSelectItem** row = teamToggleDic.Find(club))
        (*row)->SetSelect(isOn, false);
    // Only an "on" event sets the choice. When it moves from one club to another, the "off" of the
    // first leaves the id alone, so the result is the same whichever event arrives first.
    if (isOn)
        selectedClubId = club;
}

void DraftTeamSelectUI::OnClickEnterBtn() {
    CrashLogManager::Instance().LogButtonTrig(T::DraftTeamSelectUIName, T::EnterButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    if (!TakeTap())
        return;
    // The panel is hidden before the promotion, and the promotion is made before CheckNextPop, so
    // whatever the chain opens next finds the role already in its new club.
    UIController::Instance().HidePanel<DraftTeamSelectUI>();
    const ConfTeamEnum club = selectedClubId;
    if (club == ConfTeamEnum::NONE) {
        BaseDebug::LogError(T::NoClubToPromote);
        CheckNextPop();
        return;
    }
    RoleDataUtil::PromoteToNextLeague(ConfMatchEnum::MiPB, EnumValue(club));
    CheckNextPop();
    // The hub's scenes wait for the next frame, after this handler has finished. Neither delayed
    // callback captures the panel, so they don't depend on it still being there.
    AsyncTaskUtil::RunNextFrame([] {
        ActionManager::Main::PlayNewClubAnim.Raise();
        ActionManager::Main::PlayNewLeagueAnim.Raise();
    });
    AsyncTaskUtil::RunAfterSec([] { UIPorts::ScreenServices.Get()->TrigShopReview(); }, ReviewAfterSeconds);
}

// Everything is first put in its starting pose, then one sequence plays: appended steps follow
// each other, joined ones run with the step before. The board is in place after 1.0 second, the
// three titles unfold until 1.6, and the rows start at 1.9. With three clubs they end at 2.5, when
// the button becomes active and takes 0.5 more to rise and fade in.
void DraftTeamSelectUI::PlayEnterAnim() {
    seq.Kill();
    auto& button = Platform::UI::RectOf(enterBtn->Object());
    enterBtn->Object().SetActive(false);
    Extensions::SetAlpha(button, 0);
    // Starts 50 below its resting height, so a button resting at -400 rises from -450. The base is
    // btnPosY and not the current height, otherwise an interrupted run would push it lower each
    // time.
    button.SetAnchoredPosition({button.AnchoredPosition().x, btnPosY - 50});
    Extensions::SetAlpha(*darkImage, 1);
    Extensions::SetAlpha(*listScreen, 0);
    listScreen->SetLocalPosition({listScreen->LocalPosition().x, 180, 0});
    auto& left = leftScreenIconImage->Rect();
    auto& right = rightScreenIconImage->Rect();
    Extensions::SetAlpha(*leftScreenIconImage, 0);
    Extensions::SetAlpha(*rightScreenIconImage, 0);
    left.SetLocalPosition({-480, left.LocalPosition().y, 0});
    right.SetLocalPosition({480, right.LocalPosition().y, 0});
    std::vector<Platform::UI::RectTransform*> titles{titlePanel, &Platform::UI::RectOf(congratulationText->Object()),
                                                     &Platform::UI::RectOf(selectTipText->Object())};
    for (Platform::UI::RectTransform* title : titles)
        title->SetLocalScale({1, 0, 1});
    // Rows open sideways from zero width, while the titles above open from zero height. This
    // scales the whole row, apart from the logo's own scale in PlayShowAnim.
    for (const auto& [club, row] : teamToggleDic)
        Platform::UI::RectOf(row->Object()).SetLocalScale({0, 1, 1});

    seq = Platform::TweenEngine::Current().NewSequence();
    seq.AppendInterval(0.3f)
        .Append(TweenShortcuts::Fade(*darkImage, 0, 0.5f))
        .Join(AnimationExtensions::DOFade(*listScreen, 1, 0.5f))
        .Join(TweenShortcuts::LocalMoveY(*listScreen, 296, 0.5f))
        .Join(TweenShortcuts::Fade(*leftScreenIconImage, 1, 0.5f))
        .Join(TweenShortcuts::LocalMoveX(left, -217, 0.5f).SetEase(Ease::OutBack))
        .Join(TweenShortcuts::Fade(*rightScreenIconImage, 1, 0.5f))
        .Join(TweenShortcuts::LocalMoveX(right, 217, 0.5f).SetEase(Ease::OutBack))
        .AppendInterval(0.2f);
    for (Platform::UI::RectTransform* title : titles)
        seq.Append(TweenShortcuts::ScaleY(*title, 1, 0.2f));
    seq.AppendInterval(0.3f);
    for (const auto& [club, row] : teamToggleDic)
        seq.Append(TweenShortcuts::ScaleX(Platform::UI::RectOf(row->Object()), 1, 0.2f));
    seq.AppendCallback([this] { enterBtn->Object().SetActive(true); })
        .Append(TweenShortcuts::AnchorPosY(button, btnPosY, 0.5f))
        .Join(AnimationExtensions::DOFade(button, 1, 0.5f));
}

}  // namespace Pellagon

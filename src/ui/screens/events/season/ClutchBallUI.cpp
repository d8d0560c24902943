/*
 * Runs a two-sided duel as a small state machine and writes its outcome into the battle's data.
 * OnRecord stores the properties and enters Select; from there the coach path plays, records and
 * closes at once, while the player's own path goes through IDo to ResultShow. Handlers change
 * state first and then call RunState, which hides the panels of every step and shows those of the
 * current one. userOpResult carries the outcome from the duel to the result page, and shown_ keeps
 * the old scores until ShowResult refreshes it. The three ways out meet in Close, which leaves
 * once per showing.
 */
#include "ui/screens/events/season/ClutchBallUI.h"

#include <fmt/format.h>

#include <utility>

#include "career/ClutchManager.h"
#include "career/GameLogic.h"
#include "career/popups/LRegularResultUIProperties.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/enums/PlayerDuty.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/config/records/ConfPitchBallLevel.h"
#include "foundation/config/records/ConfSchedule.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/LayoutRebuilder.h"
#include "sim/GameSim.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "state/GameDataExtensions.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "ui/UIPorts.h"
#include "ui/screens/events/season/ClutchHofTexts.h"
#include "ui/screens/flow/boxscore/BoxScoreLogo.h"
#include "ui/screens/flow/boxscore/LRegularResultUI.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/anim/AnimationExtensions.h"
#include "ui/shell/layout/Extensions.h"
#include "ui/shell/layout/RectTransformExtensions.h"

namespace Pellagon {

using Platform::Ease;
using Platform::TweenShortcuts;
using Platform::UI::RectOf;
namespace T = ClutchHofTexts;

namespace {

// Counted from the moment the result sequence is built, not from the start of the throw.
constexpr float PitchSoundDelay = 1.5f;
// Counted from the start of the swing, because the delayed call is made inside the sequence's
// callback.
constexpr float HitSoundDelay = 0.8f;
constexpr float SecondHalfPitcherSpeed = 1.5f;

// Used for log messages only; 0 stands for a battle without a schedule.
int ScheduleOf(const BattleResult& battle) { return battle.MatchSchedule ? battle.MatchSchedule->scheduleId : 0; }

void SetScale(Platform::GameObject& object, float scale) { RectOf(object).SetLocalScale({scale, scale, 1}); }

// The first cost item the player does not hold enough of; nullptr when all are covered.
const ItemData* FirstLacking(const std::vector<ItemData>& cost) {
    for (const ItemData& item : cost)
        if (!GameLogic::ItemMgr().CheckEnough(item))
            return &item;
    return nullptr;
}

std::string SideName(ConfTeamEnum team) {
    return team == ConfTeamEnum::NONE ? std::string() : ConfClubExtensions::FullName(team);
}

}  // namespace

// Paths that start with c lie inside the scrolled content. The button panels are bound outside it,
// so they do not move with the scroll. The lists and window effects are added by name, without a
// path.
void ClutchBallUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    const std::string c = "scrollView/content/";
    fields.Add("lRegularResultUIScoreItemList", &ClutchBallUI::lRegularResultUIScoreItemList)
        .Add("pitchTypeItems", &ClutchBallUI::pitchTypeItems)
        .Add("batTypeItems", &ClutchBallUI::batTypeItems)
        .Add("pitchIDoPanelWindowFX", &ClutchBallUI::pitchIDoPanelWindowFX)
        .Add("batIDoPanelWindowFX", &ClutchBallUI::batIDoPanelWindowFX)
        .Add("resultPanelWindowFX", &ClutchBallUI::resultPanelWindowFX)
        .Bind("scrollView", &ClutchBallUI::scrollView)
        .Bind("scrollView/content", &ClutchBallUI::content)
        .Bind(c + "header", &ClutchBallUI::teamScorePanelBgUIEffectTweener)
        .Bind(c + "header/away/awayTeamLogo", &ClutchBallUI::awayTeamLogo)
        .Bind(c + "header/away/awayTeamName", &ClutchBallUI::awayTeamName)
        .Bind(c + "header/away/awayTeamScore", &ClutchBallUI::awayTeamScore)
        .Bind(c + "header/away/awayTeamGP", &ClutchBallUI::awayTeamGP)
        .Bind(c + "header/away/awayOdivObject", &ClutchBallUI::awayOdivObject)
        .Bind(c + "header/home/homeTeamLogo", &ClutchBallUI::homeTeamLogo)
        .Bind(c + "header/home/homeTeamName", &ClutchBallUI::homeTeamName)
        .Bind(c + "header/home/homeTeamScore", &ClutchBallUI::homeTeamScore)
        .Bind(c + "header/home/homeTeamGP", &ClutchBallUI::homeTeamGP)
        .Bind(c + "header/home/homeOdivObject", &ClutchBallUI::homeOdivObject)
        .Bind(c + "innings/inningsAwayTeamLogo", &ClutchBallUI::inningsAwayTeamLogo)
        .Bind(c + "innings/inningsHomeTeamLogo", &ClutchBallUI::inningsHomeTeamLogo)
        .Bind(c + "innings/scoreLayout", &ClutchBallUI::scoreLayout)
        .Bind(c + "innings/scoreTemplate", &ClutchBallUI::lRegularResultUIScoreItemTemplate)
        .Bind(c + "innings/totals/R", &ClutchBallUI::lRegularResultUIRHEItemR)
        .Bind(c + "innings/totals/H", &ClutchBallUI::lRegularResultUIRHEItemH)
        .Bind(c + "innings/totals/E", &ClutchBallUI::lRegularResultUIRHEItemE)
        .Bind("selectPanel", &ClutchBallUI::selectPanel)
        .Bind(c + "pitchIDoPanel", &ClutchBallUI::pitchIDoPanel)
        .Bind(c + "pitchIDoPanel/nowBallLevelText", &ClutchBallUI::nowBallLevelText)
        .Bind(c + "batIDoPanel", &ClutchBallUI::batIDoPanel)
        .Bind(c + "resultPanel", &ClutchBallUI::resultPanel)
        .Bind(c + "resultPanel/slot1/resultMoveNode1", &ClutchBallUI::resultMoveNode1)
        .Bind(c + "resultPanel/slot1/resultMoveNode1/info", &ClutchBallUI::resultPanelInfoItem1)
        .Bind(c + "resultPanel/slot2/resultMoveNode2", &ClutchBallUI::resultMoveNode2)
        .Bind(c + "resultPanel/slot2/resultMoveNode2/info", &ClutchBallUI::resultPanelInfoItem2)
        .Bind(c + "resultPanel/figures/batterFigure", &ClutchBallUI::batterFigure)
        .Bind(c + "resultPanel/figures/pitcherFigure", &ClutchBallUI::pitcherFigure)
        .Bind("helpButton", &ClutchBallUI::helpButton)
        .Bind("selectButtonPanel", &ClutchBallUI::selectButtonPanel)
        .Bind("selectButtonPanel/coachDoBtn", &ClutchBallUI::coachDoBtn)
        .Bind("selectButtonPanel/IDoBtn", &ClutchBallUI::IDoBtn)
        .Bind("selectButtonPanel/IDoBtn/pitcherImage", &ClutchBallUI::pitcherImage)
        .Bind("selectButtonPanel/IDoBtn/batterImage", &ClutchBallUI::batterImage)
        .Bind("selectButtonPanel/IDoBtn/costPanelGoodsItem2", &ClutchBallUI::costPanelGoodsItem2)
        .Bind("selectButtonPanel/coachDoBtnHandPos", &ClutchBallUI::coachDoBtnHandPos)
        .Bind("selectButtonPanel/iDoBtnHandPos", &ClutchBallUI::iDoBtnHandPos)
        .Bind("pitchIDoButtonPanel", &ClutchBallUI::pitchIDoButtonPanel)
        .Bind("pitchIDoButtonPanel/doPitchedBtn", &ClutchBallUI::doPitchedBtn)
        .Bind("batIDoButtonPanel", &ClutchBallUI::batIDoButtonPanel)
        .Bind("batIDoButtonPanel/doBattedBtn", &ClutchBallUI::doBattedBtn)
        .Bind("resultButtonPanel", &ClutchBallUI::resultButtonPanel)
        .Bind("resultButtonPanel/resultNextBtn", &ClutchBallUI::resultNextBtn);
}

// The away side bats in the first half while the home side pitches. A home pitcher (true, true)
// and an away batter (false, false) therefore act first; an away pitcher or a home batter acts in
// the second half.
bool ClutchBallUI::RoleActsFirst(bool pitcher, bool roleIsHome) { return pitcher == roleIsHome; }

ConfTeamEnum ClutchBallUI::RoleSide() const {
    return LRegular::LRegularResultUI::RoleSide(shown_->result->BattleData.get());
}

bool ClutchBallUI::RoleIsPitcher() const { return FastLink::RoleMiniData()->duty == EnumValue(PlayerDuty::PITCHER); }

void ClutchBallUI::OnRecord(const ClutchBallUIProperties& shown) {
    // Stored before anything else, since the Init methods, RoleSide and the step methods all read
    // shown_. Clearing closed_ and userOpResult lets the panel close again and keeps an old
    // outcome away from this showing.
    shown_.emplace(shown);
    closed_ = false;
    userOpResult.reset();
    InitTeamInfo();
    InitInningsPanel();
    state = ClutchStepState::Select;
    const std::vector<ItemData> cost = ClutchManager::Instance().GetClutchCostItems();
    if (!cost.empty())
        costPanelGoodsItem2->SetData(cost.front());
    AudioManager::Instance().PlayEffect(T::OpenSound);
    RunState();
    // Set after RunState, because ShowSelect changes the content height that this normalised
    // position refers to.
    scrollView->SetVerticalNormalizedPosition(0);
}

// Called on opening and again from the result sequence, after shown_ has been refreshed. That
// second call is what turns the header from the old score to the new one.
void ClutchBallUI::InitTeamInfo() {
    const ClutchBallUIProperties& shown = *shown_;
    const ConfMatchEnum matchId = shown.result->MatchId();
    BoxScoreLogo::Show(*awayTeamLogo, matchId, shown.AwayTeam);
    BoxScoreLogo::Show(*homeTeamLogo, matchId, shown.HomeTeam);
    awayTeamName->SetText(SideName(shown.AwayTeam));
    homeTeamName->SetText(SideName(shown.HomeTeam));
    awayTeamScore->SetText(fmt::format(T::PlainNumber, shown.AwayTeamScore));
    homeTeamScore->SetText(fmt::format(T::PlainNumber, shown.HomeTeamScore));
    const std::string games = UIUtil::Local(T::KeyGames);
    awayTeamGP->SetText(games);
    homeTeamGP->SetText(games);
    const ConfTeamEnum side = RoleSide();
    // The mark sits on the opponent's side: when the role's team is away, the home mark lights up,
    // and the other way round. If RoleSide matches neither team, both stay off.
    homeOdivObject->SetActive(shown.IsOutDivision && side == shown.AwayTeam);
    awayOdivObject->SetActive(shown.IsOutDivision && side == shown.HomeTeam);
}

void ClutchBallUI::InitInningsPanel() {
    const ClutchBallUIProperties& shown = *shown_;
    const ConfMatchEnum matchId = shown.result->MatchId();
    BoxScoreLogo::Show(*inningsAwayTeamLogo, matchId, shown.AwayTeam);
    BoxScoreLogo::Show(*inningsHomeTeamLogo, matchId, shown.HomeTeam);
    if (lRegularResultUIScoreItemList.size() < shown.InningsScoreList.size()) {
        Platform::GameObject& cell = Object().OwnerScene().Instantiate(lRegularResultUIScoreItemTemplate->Object(),
                                                                      &scoreLayout->Object());
        lRegularResultUIScoreItemList.push_back(cell.GetComponent<LRegularResultUIScoreItem>());
    }
    // The same cells are refilled when the result arrives, so the innings change together with the
    // header score.
    LRegularResultUIScoreItem::Fill(lRegularResultUIScoreItemList, shown.InningsScoreList);
    lRegularResultUIRHEItemR->SetData(shown.R);
    lRegularResultUIRHEItemH->SetData(shown.H);
    lRegularResultUIRHEItemE->SetData(shown.E);
}

// Enters the step named by state. Callers must set state first, and for ResultShow userOpResult
// must hold a value. CoachDo has no panels of its own: it plays and closes within this call.
void ClutchBallUI::RunState() {
    for (Platform::GameObject* step : {selectPanel, selectButtonPanel, pitchIDoPanel, pitchIDoButtonPanel, batIDoPanel,
                                       batIDoButtonPanel, resultPanel, resultButtonPanel})
        step->SetActive(false);
    const bool pitcher = RoleIsPitcher();
    // The default area for a step; ShowSelect replaces it with its own. The hand is cleared here
    // too, before the switch, so that ShowSelect can start it anew and the other steps stay
    // without it.
    SetScrollArea(StepBottom, StepHeight);
    ClearShowHand();
    switch (state) {
        case ClutchStepState::Select: ShowSelect(pitcher); break;
        case ClutchStepState::IDo: ShowIDo(pitcher); break;
        case ClutchStepState::CoachDo: CoachDo(); break;
        case ClutchStepState::ResultShow: ShowResult(pitcher); break;
        case ClutchStepState::None: break;
    }
}

// Only the height of the content changes; its width is read back and kept.
void ClutchBallUI::SetScrollArea(float bottom, float height) {
    RectTransformExtensions::SetBottom(RectOf(scrollView->Object()), bottom);
    content->SetSizeDelta({content->SizeDelta().x, height});
}

void ClutchBallUI::ShowSelect(bool pitcher) {
    selectPanel->SetActive(true);
    selectButtonPanel->SetActive(true);
    pitcherImage->Object().SetActive(pitcher);
    batterImage->Object().SetActive(!pitcher);
    // The button's state tint has to act on the picture that is visible, and only one of the two
    // is active.
    IDoBtn->targetGraphic = pitcher ? pitcherImage : batterImage;
    SetScrollArea(SelectBottom, SelectHeight);
    // Puts figures, score scales and result nodes back to rest, in case an earlier showing was
    // left in the middle of its result sequence.
    ClearResultShowAnim();
    Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*scoreLayout);
    // The grant must come before the hand. It refreshes the cost item that PlayShowHand reads, so
    // a player whose first card has just arrived is pointed to the button that uses it.
    GiveFreeCardOnce();
    PlayShowHand();
}

// Counted before the grant, so that the grant's save of the account keeps the count.
void ClutchBallUI::GiveFreeCardOnce() {
    const std::shared_ptr<GameData> account = FastLink::GameData();
    // The counter is the once-only lock: any value above 0 ends the method, so an account gets the
    // card a single time, however often Select is shown.
    if (!account || account->SystemFreePitchCardGive > 0)
        return;
    account->AddSystemFreePitchCardGive();
    GameLogic::ItemMgr().AddGoods(ConfGoodsEnum::CLUTCH_CARD, 1, ItemChangeReason::SystemGive, true);
    // The cost item was filled in OnRecord, before the card arrived, so it is set again to take in
    // the new holding.
    const std::vector<ItemData> cost = ClutchManager::Instance().GetClutchCostItems();
    if (!cost.empty())
        costPanelGoodsItem2->SetData(cost.front());
    Data::GameDataExtensions::MarkDirty(*account);
}

void ClutchBallUI::ShowIDo(bool pitcher) {
    // Kept for LogClutch in ShowResult, which runs after SetData has replaced the scores in
    // shown_.
    oldAwayScore = shown_->AwayTeamScore;
    oldHomeScore = shown_->HomeTeamScore;
    if (pitcher) {
        pitchIDoPanel->SetActive(true);
        pitchIDoButtonPanel->SetActive(true);
        SetIDoPitchPanel();
        pitchIDoPanelWindowFX->PlayButtonAnim();
    } else {
        batIDoPanel->SetActive(true);
        batIDoButtonPanel->SetActive(true);
        SetIDoBatPanel();
        batIDoPanelWindowFX->PlayButtonAnim();
    }
}

void ClutchBallUI::SetIDoPitchPanel() {
    for (PitchBallBigTypeItem* tile : pitchTypeItems) {
        tile->SetClickHandler([this](ConfPitchBallEnum type) { SelectPitchType(type); });
        if (Platform::GameObject* parent = tile->Object().Parent()) {
            // A pulse cut short could leave the parent somewhere between 0.8 and 1, so the tween
            // is stopped before the scale is reset. In the other order the running tween could
            // overwrite the reset.
            Platform::TweenEngine::Current().Kill(*parent);
            SetScale(*parent, 1);
        }
    }
    // Goes through the click handler's own path, so the highlight and pitcherSelectedPitchType
    // agree from the start and a duel without any tap on a tile still has a pitch type.
    SelectPitchType(ConfPitchBallEnum::FOUR);
    const int level = FastLink::RoleData()->GetEquipLevel(ConfArmorEnum::BALL);
    // A level without a row is logged and shown as a placeholder; the duel stays playable.
    if (ConfRow<ConfPitchBallLevel> row = ConfigManger::Instance().GetConfPitchBallLevel(level)) {
        nowBallLevelText->SetText(row->Grade);
    } else {
        BaseDebug::LogError(fmt::format(T::LogNoBallLevel, level));
        nowBallLevelText->SetText(std::string(T::GradePlaceholder));
    }
}

void ClutchBallUI::SelectPitchType(ConfPitchBallEnum type) {
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    for (PitchBallBigTypeItem* tile : pitchTypeItems) {
        const bool selected = tile->SkillType() == type;
        tile->SetSelected(selected);
        Platform::GameObject* parent = tile->Object().Parent();
        if (!selected || parent == nullptr)
            continue;
        // Quick taps on the same tile would otherwise stack pulses on one parent. The pulse goes
        // to 0.8 in 0.05 s and back to 1 in 0.3 s, and SetTarget ties it to the parent so that
        // this Kill can find it.
        Platform::TweenEngine::Current().Kill(*parent);
        Platform::UI::RectTransform& rect = RectOf(*parent);
        Platform::Sequence pulse = Platform::TweenEngine::Current().NewSequence();
        pulse.Append(TweenShortcuts::Scale(rect, 0.8f, 0.05f)).Append(TweenShortcuts::Scale(rect, 1.0f, 0.3f));
        pulse.SetTarget(*parent);
    }
    pitcherSelectedPitchType = type;
}

void ClutchBallUI::SetIDoBatPanel() {
    for (UsedBatTypeItem* tile : batTypeItems) {
        tile->InitData();
        tile->SetClickHandler([this](ConfArmorEnum type) { SelectBatType(type); });
        // Works like the reset in SetIDoPitchPanel, but on the selection image itself, since that
        // is what SelectBatType scales.
        Platform::TweenEngine::Current().Kill(tile->selectedImg->Object());
        tile->selectedImg->Rect().SetLocalScale({1, 1, 1});
    }
    SelectBatType(ConfArmorEnum::BAT_SPEED);
}

void ClutchBallUI::SelectBatType(ConfArmorEnum type) {
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    for (UsedBatTypeItem* tile : batTypeItems) {
        const bool selected = tile->BatType() == type;
        tile->SetSelected(selected);
        if (!selected)
            continue;
        Platform::UI::RectTransform& image = tile->selectedImg->Rect();
        Platform::TweenEngine::Current().Kill(tile->selectedImg->Object());
        // The image jumps to 1.1 and settles to 1 within 0.2 s. The tween is bound to the image's
        // object, which is the key the Kill above uses.
        image.SetLocalScale({1.1f, 1.1f, 1});
        TweenShortcuts::Scale(image, 1.0f, 0.2f).SetTarget(tile->selectedImg->Object());
    }
    batterSelectedBatType = type;
}

// Guards every use of Simulator and BattleData in the two duel paths; both are dereferenced
// without further checks once this holds.
bool ClutchBallUI::Playable() const {
    const BattleResult& battle = *shown_->result;
    return battle.Simulator && battle.BattleData && shown_->Paired();
}

// Closes in every case. An unplayable battle is logged and left unrecorded, and a duel that gives
// no outcome is left unrecorded too, so the player is never held on this panel.
void ClutchBallUI::CoachDo() {
    BattleResult& battle = *shown_->result;
    if (Playable()) {
        if (auto outcome = ClutchManager::Instance().CoachDo(battle, *battle.Simulator))
            Record(*outcome);
    } else {
        BaseDebug::LogError(fmt::format(T::LogNoGame, ScheduleOf(battle)));
    }
    Close();
}

// Writes both halves into BattleData in one call, away side first. Needs a battle that passed
// Playable. Without a schedule row the round is passed as 0.
void ClutchBallUI::Record(const Sim::DoClutchResult& outcome) {
    const ClutchBallUIProperties& shown = *shown_;
    ConfRow<ConfSchedule> schedule = shown.result->MatchSchedule ? shown.result->MatchSchedule->CfgSchedule() : nullptr;
    shown.result->BattleData->UpdateTeamDataAfterClutch(
        shown.MatchId, shown.MatchStage, schedule ? schedule->Round : 0, EnumValue(shown.AwayTeam),
        outcome.away.pitcherId, outcome.away.hitterId, outcome.away.IsHomeRun(), outcome.away.score,
        outcome.away.RunPidList(), EnumValue(shown.HomeTeam), outcome.home.pitcherId, outcome.home.hitterId,
        outcome.home.IsHomeRun(), outcome.home.score, outcome.home.RunPidList());
}

void ClutchBallUI::ShowResult(bool pitcher) {
    resultPanel->SetActive(true);
    SetResultPanel();
    // The duel is already in the result by now, as OnClickDuel records it before RunState. This
    // refresh changes only the data: the header keeps the old score until the sequence calls
    // InitTeamInfo.
    shown_->SetData(*shown_->result);
    PlayResultShowAnim(pitcher);
    const ConfTeamEnum side = RoleSide();
    // Compares the refreshed totals of the whole game. A tie, or a role that is on neither side,
    // counts as not won.
    const bool isWin = (side == shown_->AwayTeam && shown_->AwayTeamScore > shown_->HomeTeamScore) ||
                       (side == shown_->HomeTeam && shown_->HomeTeamScore > shown_->AwayTeamScore);
    UIPorts::ScreenServices.Get()->LogClutch(oldAwayScore, oldHomeScore, FastLink::RoleMiniData()->duty, isWin);
}

// Each slot shows one half, so it pairs the hitter of one side with the pitcher of the other: slot
// 1 has the away hitter, the home pitcher and the away runs. The flags mark the role's own name.
// Needs userOpResult to be set.
void ClutchBallUI::SetResultPanel() {
    const Sim::DoClutchResult& outcome = *userOpResult;
    const int roleId = FastLink::RoleData()->RoleId;
    const auto name = [](int pid) { return LRegular::LRegularResultUIProperties::PlayerName(pid); };
    resultPanelInfoItem1->SetData(shown_->AwayTeam, name(outcome.home.pitcherId), name(outcome.away.hitterId),
                                  outcome.home.pitcherId == roleId, outcome.away.hitterId == roleId,
                                  outcome.away.score);
    resultPanelInfoItem2->SetData(shown_->HomeTeam, name(outcome.away.pitcherId), name(outcome.home.hitterId),
                                  outcome.away.pitcherId == roleId, outcome.home.hitterId == roleId,
                                  outcome.home.score);
}

void ClutchBallUI::PlayResultShowAnim(bool pitcher) {
    // Must run before the start positions are set, because it puts the nodes back at height 0 and
    // full alpha.
    ClearResultShowAnim();
    for (Platform::UI::RectTransform* node : {resultMoveNode1, resultMoveNode2}) {
        node->SetLocalPosition({node->LocalPosition().x, -50, 0});
        Extensions::SetAlpha(*node, 0);
    }
    Platform::UI::RectTransform& next = RectOf(resultNextBtn->Object());
    Extensions::SetAlpha(next, 0);
    next.SetLocalPosition({next.LocalPosition().x, -50, 0});
    const ClutchBallUIProperties& shown = *shown_;
    // Picks the header score to pulse. With equal totals the comparison is false and the home
    // score is taken.
    Platform::UI::Text& winner = shown.HomeTeamScore < shown.AwayTeamScore ? *awayTeamScore : *homeTeamScore;
    Platform::GameObject* winnerParent = winner.Object().Parent();
    if (winnerParent != nullptr)
        Platform::TweenEngine::Current().Kill(*winnerParent);
    const ConfTeamEnum side = RoleSide();
    // Looks at the runs of the duel alone, unlike ShowResult, which compares the game totals. It
    // decides which hit sound is played.
    const bool isMyTeamWin = (side == shown.AwayTeam && userOpResult->away.score > userOpResult->home.score) ||
                             (side == shown.HomeTeam && userOpResult->home.score > userOpResult->away.score);
    const bool first = RoleActsFirst(pitcher, side == shown.HomeTeam);
    ClutchBallUIResultPanelInfoItem& acting = first ? *resultPanelInfoItem1 : *resultPanelInfoItem2;
    ClutchBallUIResultPanelInfoItem& other = first ? *resultPanelInfoItem2 : *resultPanelInfoItem1;
    Platform::UI::RectTransform& actingNode = first ? *resultMoveNode1 : *resultMoveNode2;
    Platform::UI::RectTransform& otherNode = first ? *resultMoveNode2 : *resultMoveNode1;
    // A card rises from -50 to 0 and fades in over the same 0.5 s; each call adds another 0.5 s to
    // the end of the sequence.
    const auto arrive = [this](Platform::UI::RectTransform& node) {
        resuleSeq.Append(TweenShortcuts::LocalMoveY(node, 0, 0.5f)).Join(AnimationExtensions::DOFade(node, 1, 0.5f));
    };

    // The role's own result starts at scale 0 and is held back until the action has played. The
    // other half is shown complete as soon as its card arrives.
    SetScale(*acting.resultImagePanel, 0);
    SetScale(*acting.scoreLayout, 0);
    SetScale(*other.resultImagePanel, 1);
    SetScale(*other.scoreLayout, 1);
    resuleSeq = Platform::TweenEngine::Current().NewSequence();
    if (first) {
        arrive(actingNode);
        resuleSeq.AppendInterval(0.2f);
    } else {
        arrive(otherNode);
        arrive(actingNode);
    }
    AppendRoleAction(pitcher, first, isMyTeamWin);
    resuleSeq.AppendInterval(1.5f)
        .Append(TweenShortcuts::Scale(RectOf(*acting.resultImagePanel), 1.0f, 0.5f).SetEase(Ease::OutBack))
        .Join(TweenShortcuts::Scale(RectOf(*acting.scoreLayout), 1.0f, 0.5f).SetEase(Ease::OutBack));
    // The halves appear in playing order. When the role acts first, the other card follows its
    // result; otherwise it has already arrived before the action.
    if (first)
        arrive(otherNode);
    resuleSeq.AppendCallback([this] { teamScorePanelBgUIEffectTweener->Play(); })
        .AppendInterval(0.05f)
        .AppendCallback([this] {
            // The header and innings are redrawn 0.05 s after the background effect starts, so the
            // new figures come in under it, and the winning score then swells to 1.4 and settles.
            InitTeamInfo();
            InitInningsPanel();
        })
        .Append(TweenShortcuts::Scale(winner.Rect(), 1.4f, 0.2f))
        .Append(TweenShortcuts::Scale(winner.Rect(), 1.0f, 0.8f));
    // Lets the Kill on the same parent, further up in this method, find this sequence at the next
    // run.
    if (winnerParent != nullptr)
        resuleSeq.SetTarget(*winnerParent);
    resultPanelWindowFX->PlayButtonAnim();
    // The button panel stays inactive until this point, so Next cannot be tapped while the result
    // is still playing.
    resuleSeq.AppendCallback([this] { resultButtonPanel->SetActive(true); })
        .Append(AnimationExtensions::DOFade(next, 1, 0.5f))
        .Join(TweenShortcuts::LocalMoveY(next, 0, 0.5f));
}

// The pitch sounds as the ball leaves the hand, a swing as the bat meets it. A pitcher figure in
// a second-half action keeps its faster pace.
void ClutchBallUI::AppendRoleAction(bool pitcher, bool first, bool isMyTeamWin) {
    if (pitcher) {
        // Stands outside the sequence and starts counting now. The throw begins at 0.7 s in the
        // first half and at 1.0 s in the second, so the sound comes 0.8 s or 0.5 s into it.
        Platform::TweenEngine::Current().DelayedCall(PitchSoundDelay,
                                                     [] { AudioManager::Instance().PlayEffect(T::PitchSound); });
        resuleSeq.AppendCallback([this, first] {
            if (auto track = pitcherFigure->SetAnimation(0, T::PitchAnimation, false))
                track->onComplete = [this, first] {
                    pitcherFigure->SetAnimation(0, T::IdleAnimation, true);
                    if (!first)
                        pitcherFigure->SetSpeed(SecondHalfPitcherSpeed);
                };
        });
        return;
    }
    resuleSeq.AppendCallback([this, first, isMyTeamWin] {
        // Captures just the flag by value, so the sound does not depend on the panel when it
        // fires.
        Platform::TweenEngine::Current().DelayedCall(HitSoundDelay, [isMyTeamWin] {
            AudioManager::Instance().PlayEffect(isMyTeamWin ? T::HitWinSound : T::HitLoseSound);
        });
        if (auto track = batterFigure->SetAnimation(0, T::SwingAnimation, false))
            track->onComplete = [this, first] {
                batterFigure->SetAnimation(0, T::IdleAnimation, true);
                if (!first)
                    pitcherFigure->SetSpeed(SecondHalfPitcherSpeed);
            };
    });
}

// The figures keep their pace: nothing resets it.
void ClutchBallUI::ClearResultShowAnim() {
    resuleSeq.Kill();
    resuleSeq = {};
    // Stop halts the effect where it is and Rewind takes it back to its start; the score scales
    // below undo a pulse that was cut off.
    teamScorePanelBgUIEffectTweener->Stop();
    teamScorePanelBgUIEffectTweener->Rewind();
    awayTeamScore->Rect().SetLocalScale({1, 1, 1});
    homeTeamScore->Rect().SetLocalScale({1, 1, 1});
    batterFigure->SetAnimation(0, T::IdleAnimation, true);
    pitcherFigure->SetAnimation(0, T::IdleAnimation, true);
    for (Platform::UI::RectTransform* node : {resultMoveNode1, resultMoveNode2}) {
        node->SetLocalPosition({node->LocalPosition().x, 0, 0});
        Extensions::SetAlpha(*node, 1);
    }
    resultButtonPanel->SetActive(false);
}

void ClutchBallUI::PlayShowHand() {
    // An empty cost item counts as not covered, so the hand then points to the coach's button.
    const bool covered = costPanelGoodsItem2->itemData && costPanelGoodsItem2->itemData->IsEnough();
    showHandSeq.Kill();
    Platform::UI::RectTransform& hand = covered ? *iDoBtnHandPos : *coachDoBtnHandPos;
    showHandSeq = Platform::TweenEngine::Current().NewSequence();
    // Both hands were hidden by ClearShowHand, so nothing shows during the delay. The chosen one
    // then starts at three times its size and transparent, shrinks in 0.8 s and is fully visible
    // after 0.6 s.
    showHandSeq.AppendInterval(HandDelay)
        .AppendCallback([this, covered] {
            iDoBtnHandPos->Object().SetActive(covered);
            coachDoBtnHandPos->Object().SetActive(!covered);
        })
        .AppendCallback([&hand] {
            Extensions::SetAlpha(hand, 0);
            hand.SetLocalScale({3, 3, 1});
        })
        .Append(TweenShortcuts::Scale(hand, 1.0f, 0.8f).SetEase(Ease::OutBack))
        .Join(AnimationExtensions::DOFade(hand, 1, 0.6f).SetEase(Ease::Linear));
}

void ClutchBallUI::ClearShowHand() {
    showHandSeq.Kill();
    iDoBtnHandPos->Object().SetActive(false);
    coachDoBtnHandPos->Object().SetActive(false);
}

void ClutchBallUI::AddListeners() {
    help_ = helpButton->onClick.Add([this] { OnClickHelpBtn(); });
    coach_ = coachDoBtn->onClick.Add([this] { OnClickCoachDoBtn(); });
    iDo_ = IDoBtn->onClick.Add([this] { OnClickIDoBtn(); });
    // Both duel buttons share one handler; the flag tells it which was pressed, and OnClickDuel
    // checks that against the role's duty.
    pitched_ = doPitchedBtn->onClick.Add([this] { OnClickDuel(true); });
    batted_ = doBattedBtn->onClick.Add([this] { OnClickDuel(false); });
    next_ = resultNextBtn->onClick.Add([this] { OnClickNextBtn(); });
}

void ClutchBallUI::RemoveListeners() {
    helpButton->onClick.Remove(help_);
    coachDoBtn->onClick.Remove(coach_);
    IDoBtn->onClick.Remove(iDo_);
    doPitchedBtn->onClick.Remove(pitched_);
    doBattedBtn->onClick.Remove(batted_);
    resultNextBtn->onClick.Remove(next_);
}

// The callbacks of both sequences reach into the panel's objects, so neither may go on once the
// panel is hiding.
void ClutchBallUI::WhileHiding() {
    showHandSeq.Kill();
    resuleSeq.Kill();
}

// Runs before the state checks of the handlers, so a tap that is then ignored still clicks and is
// logged.
void ClutchBallUI::Pressed(std::string_view button) {
    CrashLogManager::Instance().LogButtonTrig(T::ClutchScreen, button);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
}

void ClutchBallUI::OnClickHelpBtn() {
    Pressed(T::HelpBtn);
    UIUtil::ShowHelpTip(UIUtil::Local(T::KeyHelpTitle), UIUtil::Local(T::KeyHelpText));
}

void ClutchBallUI::OnClickCoachDoBtn() {
    Pressed(T::CoachDoBtn);
    // The state leaves Select with the first accepted tap, so a second tap on either choice does
    // nothing.
    if (state != ClutchStepState::Select)
        return;
    state = ClutchStepState::CoachDo;
    RunState();
}

// Only the check: the card is taken with the duel itself, so that no saved state holds a paid
// duel that was never played.
void ClutchBallUI::OnClickIDoBtn() {
    Pressed(T::IDoBtn);
    if (state != ClutchStepState::Select)
        return;
    const std::vector<ItemData> cost = ClutchManager::Instance().GetClutchCostItems();
    if (const ItemData* lacking = FirstLacking(cost)) {
        UIUtil::ShowTip(GameLogic::ItemMgr().GetLackOfStr(*lacking));
        return;
    }
    state = ClutchStepState::IDo;
    RunState();
}

void ClutchBallUI::OnClickDuel(bool pitched) {
    Pressed(pitched ? T::DoPitchedBtn : T::DoBattedBtn);
    // Refuses a repeated tap, since the state has moved on to ResultShow after a played duel, and
    // a button that does not fit the role's duty.
    if (state != ClutchStepState::IDo || pitched != RoleIsPitcher())
        return;
    BattleResult& battle = *shown_->result;
    const std::vector<ItemData> cost = ClutchManager::Instance().GetClutchCostItems();
    // The cost is fetched and checked again, because the check in OnClickIDoBtn was made a step
    // earlier and took nothing. If a condition fails, userOpResult stays empty as OnRecord left
    // it, and the branch below logs and closes.
    if (Playable() && ClutchManager::Instance().InClutch(*battle.Simulator) && FirstLacking(cost) == nullptr) {
        userOpResult = pitched
                           ? ClutchManager::Instance().IDoPitched(battle, *battle.Simulator, pitcherSelectedPitchType)
                           : ClutchManager::Instance().IDoBatted(battle, *battle.Simulator, batterSelectedBatType);
        // Taken with the outcome: a refused duel costs nothing.
        if (userOpResult)
            GameLogic::ItemMgr().ReduceItem(cost, ItemChangeReason::ClutchIDo, true);
    }
    if (!userOpResult) {
        BaseDebug::LogError(fmt::format(T::LogNoOutcome, pitched ? T::DoPitchedBtn : T::DoBattedBtn, ScheduleOf(battle)));
        Close();
        return;
    }
    // Recording comes before the step change: ShowResult rereads the battle at once and would
    // otherwise show the old totals.
    Record(*userOpResult);
    state = ClutchStepState::ResultShow;
    RunState();
}

void ClutchBallUI::OnClickNextBtn() {
    Pressed(T::ResultNextBtn);
    if (state == ClutchStepState::ResultShow)
        Close();
}

void ClutchBallUI::Close() {
    // exchange sets the flag and returns its former value, so the first call goes on to Leave and
    // later ones return. Two quick taps on Next thus leave once; OnRecord clears the flag for the
    // next showing.
    if (std::exchange(closed_, true))
        return;
    Leave();
}

}  // namespace Pellagon

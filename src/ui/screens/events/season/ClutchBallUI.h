/*
 * Declares a pop-up that steps through ClutchStepState, with separate panels for the choice, the
 * pitching set-up, the batting set-up and the result. The record on show is held in shown_ and
 * read through Shown(), while the picked pitch or bat type, the duel's outcome and the earlier
 * scores have fields of their own, so they last from one step to the next. The widgets are raw
 * pointers that start null and must be bound before any step touches them. The hand hint and the
 * result animation each have a method that plays and one that clears.
 */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "career/popups/PopProperties.h"
#include "foundation/config/enums/ConfArmorEnum.h"
#include "foundation/config/enums/ConfPitchBallEnum.h"
#include "platform/Event.h"
#include "platform/effects/Shine.h"
#include "platform/effects/SkeletonFigure.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "sim/DoClutchResult.h"
#include "ui/screens/ChainPanel.h"
#include "ui/screens/career/equip/PitchBallBigTypeItem.h"
#include "ui/screens/career/equip/UsedBatTypeItem.h"
#include "ui/screens/career/widgets/CostPanelGoodsItem2.h"
#include "ui/screens/flow/boxscore/rows/LRegularResultUIRHEItem.h"
#include "ui/screens/flow/boxscore/rows/LRegularResultUIScoreItem.h"
#include "ui/shell/anim/WindowFX.h"
#include "ui/shell/rows/ClutchBallUIResultPanelInfoItem.h"

namespace Pellagon {

// IDo and CoachDo are alternatives, not successive steps: the role plays the duel or the coach
// does. The panel's state field starts at Select, so None is not what a new panel holds.
enum class ClutchStepState { None = 0, Select = 1, IDo = 2, CoachDo = 3, ResultShow = 4 };

// The pop-up that settles a level game of the role's side: the coach plays it out, or the role
// itself, for one clutch card, pitches or bats one duel whose two halves it then shows with the
// final score. The account's first showing ever gives it one card. The chain moves on once.
class ClutchBallUI : public ChainPanel<ClutchBallUIProperties> {
public:
    static constexpr float HandDelay = 5;
    // Each bottom and height form a pair that fits the parameters of SetScrollArea. 620 + 440 =
    // 1060 and 240 + 800 = 1040, so between the two layouts the far edge moves by 20 while the
    // bottom moves by 380; change both numbers of a pair together.
    static constexpr float SelectBottom = 620, SelectHeight = 440;
    static constexpr float StepBottom = 240, StepHeight = 800;

    Platform::UI::Image* awayTeamLogo = nullptr;
    Platform::UI::Text* awayTeamName = nullptr;
    Platform::UI::Text* awayTeamScore = nullptr;
    Platform::UI::Text* awayTeamGP = nullptr;
    Platform::GameObject* awayOdivObject = nullptr;
    Platform::UI::Image* homeTeamLogo = nullptr;
    Platform::UI::Text* homeTeamName = nullptr;
    Platform::UI::Text* homeTeamScore = nullptr;
    Platform::UI::Text* homeTeamGP = nullptr;
    Platform::GameObject* homeOdivObject = nullptr;
    Platform::UI::Image* inningsAwayTeamLogo = nullptr;
    Platform::UI::Image* inningsHomeTeamLogo = nullptr;
    Platform::UI::RectTransform* scoreLayout = nullptr;
    LRegularResultUIScoreItem* lRegularResultUIScoreItemTemplate = nullptr;
    // The list holds plain pointers, so clearing it destroys no item.
    std::vector<LRegularResultUIScoreItem*> lRegularResultUIScoreItemList;
    LRegularResultUIRHEItem* lRegularResultUIRHEItemR = nullptr;
    LRegularResultUIRHEItem* lRegularResultUIRHEItemH = nullptr;
    LRegularResultUIRHEItem* lRegularResultUIRHEItemE = nullptr;
    Platform::UI::Button* helpButton = nullptr;
    Platform::UI::Button* coachDoBtn = nullptr;
    Platform::UI::Button* IDoBtn = nullptr;
    Platform::UI::Image* pitcherImage = nullptr;
    Platform::UI::Image* batterImage = nullptr;
    CostPanelGoodsItem2* costPanelGoodsItem2 = nullptr;
    Platform::GameObject* selectPanel = nullptr;
    Platform::GameObject* selectButtonPanel = nullptr;
    Platform::UI::RectTransform* coachDoBtnHandPos = nullptr;
    Platform::UI::RectTransform* iDoBtnHandPos = nullptr;
    Platform::GameObject* pitchIDoPanel = nullptr;
    Platform::GameObject* pitchIDoButtonPanel = nullptr;
    Platform::UI::Button* doPitchedBtn = nullptr;
    std::vector<PitchBallBigTypeItem*> pitchTypeItems;
    Platform::UI::Text* nowBallLevelText = nullptr;
    Platform::GameObject* batIDoPanel = nullptr;
    Platform::GameObject* batIDoButtonPanel = nullptr;
    Platform::UI::Button* doBattedBtn = nullptr;
    std::vector<UsedBatTypeItem*> batTypeItems;
    Platform::GameObject* resultPanel = nullptr;
    Platform::GameObject* resultButtonPanel = nullptr;
    Platform::UI::Button* resultNextBtn = nullptr;
    Platform::UI::ScrollRect* scrollView = nullptr;
    ClutchStepState state = ClutchStepState::Select;
    // Both picks have a value from construction, so reading one before any selection gives a
    // defined type, here FOUR, and not an indeterminate one.
    ConfPitchBallEnum pitcherSelectedPitchType = ConfPitchBallEnum::FOUR;
    ConfArmorEnum batterSelectedBatType = ConfArmorEnum::BAT_SPEED;
    // Stays empty until an outcome is stored, so test it before dereferencing.
    std::optional<Sim::DoClutchResult> userOpResult;
    ClutchBallUIResultPanelInfoItem* resultPanelInfoItem1 = nullptr;
    ClutchBallUIResultPanelInfoItem* resultPanelInfoItem2 = nullptr;
    WindowFX* pitchIDoPanelWindowFX = nullptr;
    WindowFX* batIDoPanelWindowFX = nullptr;
    WindowFX* resultPanelWindowFX = nullptr;
    // These are held apart from the record because Shown() carries the final score once a duel is
    // over, and the earlier score could no longer be read from there.
    int oldAwayScore = 0;
    int oldHomeScore = 0;
    Platform::UI::RectTransform* content = nullptr;
    // Being a member, the sequence can still be reached after the call that started it has
    // returned, which ClearShowHand depends on.
    Platform::Sequence showHandSeq;
    Platform::Shine* teamScorePanelBgUIEffectTweener = nullptr;
    Platform::UI::RectTransform* resultMoveNode1 = nullptr;
    Platform::UI::RectTransform* resultMoveNode2 = nullptr;
    Platform::SkeletonFigure* batterFigure = nullptr;
    Platform::SkeletonFigure* pitcherFigure = nullptr;
    Platform::Sequence resuleSeq;

    static void DeclareFields(Platform::FieldList& fields);

    // The shown game as it stands now (the final score after a duel).
    const ClutchBallUIProperties& Shown() const { return *shown_; }
    // Whether the role acts in the first half (the away side batting): the home pitcher or the
    // away batter.
    static bool RoleActsFirst(bool pitcher, bool roleIsHome);

    void SelectPitchType(ConfPitchBallEnum type);
    void SelectBatType(ConfArmorEnum type);

protected:
    void OnRecord(const ClutchBallUIProperties& shown) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void WhileHiding() override;

private:
    void InitTeamInfo();
    void InitInningsPanel();
    void RunState();
    void ShowSelect(bool pitcher);
    void ShowIDo(bool pitcher);
    // Simulated, recorded and paired with the role's side: a game whose duel can be played.
    bool Playable() const;
    void CoachDo();
    void ShowResult(bool pitcher);
    void GiveFreeCardOnce();
    void SetIDoPitchPanel();
    void SetIDoBatPanel();
    void SetResultPanel();
    void PlayResultShowAnim(bool pitcher);
    // Three bools in a row let swapped arguments compile unnoticed. By the rule of RoleActsFirst,
    // a home pitcher acts in the first half and a home batter in the second, while for the away
    // side it is the other way round.
    void AppendRoleAction(bool pitcher, bool first, bool isMyTeamWin);
    void SetScrollArea(float bottom, float height);
    void ClearResultShowAnim();
    void PlayShowHand();
    void ClearShowHand();
    void Record(const Sim::DoClutchResult& outcome);
    void Close();
    ConfTeamEnum RoleSide() const;
    bool RoleIsPitcher() const;

    void OnClickHelpBtn();
    void OnClickCoachDoBtn();
    void OnClickIDoBtn();
    // One handler covers both duel buttons, with the flag telling pitching from batting, though
    // each button keeps its own handle in pitched_ or batted_.
    void OnClickDuel(bool pitched);
    void OnClickNextBtn();
    void Pressed(std::string_view button);

    // Shown() dereferences this without a test, so a record has to be stored before anything calls
    // it; reading an empty optional that way is undefined.
    std::optional<ClutchBallUIProperties> shown_;
    // Backs the rule that the chain moves on once, however often a closing path is reached.
    bool closed_ = false;
    // One handle per button, six in all. A handle has to be removed from the same button's event
    // that issued it, so a new button needs a handle here and a line in both AddListeners and
    // RemoveListeners.
    Event<>::Handle help_{}, coach_{}, iDo_{}, pitched_{}, batted_{}, next_{};
};

}  // namespace Pellagon

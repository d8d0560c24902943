/*
 * Drives one selectable position row: a tap clears the rows through resetAction, then lights this
 * one and animates its marker. The selected state has no flag of its own; IsSelected reads whether
 * selectedImg is active, so DoSelected and UnSelecte must keep the image and the two sequences in
 * step. enterSeq plays once and its closing callback starts loopSeq, which spins until it is
 * killed.
 */
#include "ui/screens/flow/startup/SelectPosForBatterItem.h"

#include "foundation/core/CrashLogManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "sim/PositionExtensions.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"

namespace Pellagon {
namespace {

constexpr float MarkScale = 1.2f;
constexpr float MarkGrowSeconds = 0.2f;
constexpr float MarkShrinkSeconds = 0.4f;
constexpr float MarkTurnSeconds = 0.6f;
constexpr float MarkLoopSeconds = 5.0f;
constexpr float FullTurn = -360;

}  // namespace

void SelectPosForBatterItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("position", &SelectPosForBatterItem::position)
        .Add("posLabel", &SelectPosForBatterItem::posLabel)
        .Add("selectedImg", &SelectPosForBatterItem::selectedImg)
        .Add("clickArea", &SelectPosForBatterItem::clickArea)
        .Add("moveMark", &SelectPosForBatterItem::moveMark);
}

void SelectPosForBatterItem::OnEnable() {
    posLabel->SetText(std::string(Sim::PositionExtensions::GetShortName(GetBatterPosition())));
    click_ = clickArea->onClick.Add([this] { OnClickSelectPos(); });
}

void SelectPosForBatterItem::OnDisable() { clickArea->onClick.Remove(click_); }

// A tap on the row already selected is still logged and heard, but does not restart the marker.
void SelectPosForBatterItem::OnClickSelectPos() {
    CrashLogManager::Instance().LogButtonTrig(ScreenTexts::SelectPosForBatterUIId, Object().Name());
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    if (IsSelected())
        return;
    // The reset also unselects this row, so it has to come before DoSelected; in the reverse order
    // the tap would leave nothing selected.
    if (resetAction)
        resetAction();
    DoSelected();
}

void SelectPosForBatterItem::DoSelected() {
    selectedImg->Object().SetActive(true);
    // Both are killed before new ones are made: an old enterSeq could otherwise still reach its
    // callback and start a second spin.
    enterSeq.Kill();
    loopSeq.Kill();
    auto& mark = Platform::UI::RectOf(*moveMark);
    Platform::TweenEngine& tweens = Platform::TweenEngine::Current();
    enterSeq = tweens.NewSequence();
    // The mark grows to 1.2 in 0.2 s, then shrinks for 0.4 s while a joined turn runs for 0.6 s,
    // so the loop takes over about 0.8 s after the tap.
    enterSeq.Append(Platform::TweenShortcuts::Scale(mark, MarkScale, MarkGrowSeconds))
        .Append(Platform::TweenShortcuts::Scale(mark, 1.0f, MarkShrinkSeconds))
        .Join(Platform::TweenShortcuts::LocalRotateBy(mark, FullTurn, MarkTurnSeconds))
        .AppendCallback([this, &mark] {
            loopSeq = Platform::TweenEngine::Current().NewSequence();
            loopSeq.Append(Platform::TweenShortcuts::LocalRotateBy(mark, FullTurn, MarkLoopSeconds).SetEase(Platform::Ease::Linear))
                .SetLoops(-1);
        });
}

void SelectPosForBatterItem::UnSelecte() {
    selectedImg->Object().SetActive(false);
    enterSeq.Kill();
    loopSeq.Kill();
    auto& mark = Platform::UI::RectOf(*moveMark);
    // A killed tween leaves the mark wherever it was, perhaps half turned at scale 1.1, so the
    // rest pose is restored by hand.
    mark.SetLocalRotationZ(0);
    mark.SetLocalScale({1, 1, 1});
}

}  // namespace Pellagon

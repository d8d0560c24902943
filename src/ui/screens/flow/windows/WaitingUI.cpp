/*
 * Runs the busy overlay on two endless tweens, one for the dots and one for the runner, plus an
 * optional delayed call that hides the panel. OnPropertiesSet starts them and WhileHiding ends
 * them through KillTweens.
 */
#include "ui/screens/flow/windows/WaitingUI.h"

#include "platform/tween/TweenEngine.h"
#include "ui/screens/flow/FlowTexts.h"
#include "ui/shell/UIController.h"

#include <string>

namespace Pellagon {

using Platform::TweenEngine;

void WaitingUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("dotText", &WaitingUI::dotText).Bind("runner", &WaitingUI::runner);
}

void WaitingUI::OnPropertiesSet() {
    // A second showing without a hide between would otherwise leave the old tweens running beside
    // the new ones.
    KillTweens();
    PlaceRunner(0);
    dotCount = 0;
    UpdateDots();
    dotTween = TweenEngine::Current()
                   .To([this] { return dotCount; }, [this](int value) { dotCount = value; }, MaxDots, DotCycleSeconds)
                   .SetEase(Platform::Ease::Linear)
                   .SetLoops(-1, Platform::LoopType::Restart)
                   .OnUpdate([this] { UpdateDots(); });
    runnerTween = TweenEngine::Current().NewSequence();
    // Each base is held for 0.5 s, so a full round of the four takes 2 s.
    for (int base = 0; base < static_cast<int>(BASE_POSES.size()); ++base)
        runnerTween.AppendCallback([this, base] { PlaceRunner(base); }).AppendInterval(BaseSeconds);
    runnerTween.SetLoops(-1, Platform::LoopType::Restart);
    // Zero or less, as with the default -1, schedules nothing.
    if (properties->Timeout > 0)
        timeout_ = TweenEngine::Current().DelayedCall(
            properties->Timeout, [] { UIController::Instance().HidePanel<WaitingUI>(); }, true);
}

void WaitingUI::UpdateDots() {
    std::string dots;
    // Gives one to six dots: a count of 0 shows 1, 5 shows 6, and the tween's end value 6 wraps to
    // 1.
    for (int i = 0; i < dotCount % MaxDots + 1; ++i)
        dots += FlowTexts::WaitingDot;
    dotText->SetText(std::move(dots));
}

void WaitingUI::PlaceRunner(int base) {
    const Platform::Vector2& position = BASE_POSES[static_cast<std::size_t>(base)];
    Platform::UI::RectOf(runner->Object()).SetAnchoredPosition(position);
}

void WaitingUI::KillTweens() {
    dotTween.Kill();
    runnerTween.Kill();
    timeout_.Kill();
}

}  // namespace Pellagon

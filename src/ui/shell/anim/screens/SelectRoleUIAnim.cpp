/*
 * Animates a role screen with two sequences that are killed and rebuilt separately, so sliding the
 * cards does not interrupt the detail lines, nor the other way round. The slide uses two cards,
 * one leaving the centre while the other enters it. The lines flip from mirrored to upright at
 * starts spaced by their index.
 */
#include "ui/shell/anim/screens/SelectRoleUIAnim.h"

#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"

namespace Pellagon {

using Platform::TweenEngine;
using Platform::TweenShortcuts;

void SelectRoleUIAnim::DeclareFields(Platform::FieldList& fields) {
    fields.Add("fakeRole", &SelectRoleUIAnim::fakeRole)
        .Add("role", &SelectRoleUIAnim::role)
        .Add("realRolePos", &SelectRoleUIAnim::realRolePos)
        .Add("leftRolePos", &SelectRoleUIAnim::leftRolePos)
        .Add("rightRolePos", &SelectRoleUIAnim::rightRolePos)
        .Add("lines", &SelectRoleUIAnim::lines)
        .Add("showTime", &SelectRoleUIAnim::showTime)
        .Add("gap", &SelectRoleUIAnim::gap);
}

void SelectRoleUIAnim::PlayRoleSlideAnim(bool toLeft, bool isFirstShow) {
    roleSequence.Kill();
    roleSequence = TweenEngine::Current().NewSequence();
    if (role == nullptr || fakeRole == nullptr)
        return;
    // The first show has no card to replace: the role stands in the centre at once and the other
    // card is parked at the side, with no tween.
    if (isFirstShow) {
        role->SetAnchoredPosition(realRolePos);
        fakeRole->SetAnchoredPosition(toLeft ? leftRolePos : rightRolePos);
        return;
    }
    // The cards trade places before moving: fakeRole takes the centre and role the side opposite
    // to the movement. With toLeft, role comes in from the right while fakeRole leaves to the
    // left. Only x is tweened, so both keep the y set here.
    fakeRole->SetAnchoredPosition(realRolePos);
    role->SetAnchoredPosition(toLeft ? rightRolePos : leftRolePos);
    roleSequence.Insert(0, TweenShortcuts::AnchorPosX(*fakeRole, toLeft ? leftRolePos.x : rightRolePos.x, 0.5f)
                               .SetEase(Platform::Ease::OutQuad))
        .Insert(0, TweenShortcuts::AnchorPosX(*role, realRolePos.x, 0.5f).SetEase(Platform::Ease::OutQuad));
}

void SelectRoleUIAnim::PlayInfoShowAnim(std::function<void()> showAction) {
    sequence.Kill();
    sequence = TweenEngine::Current().NewSequence();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == nullptr || !lines[i]->Object().ActiveSelf())
            continue;
        // The setter below refers to this transform itself, not to the loop index, so the
        // transform must live as long as the flip.
        Platform::UI::RectTransform& line = *lines[i];
        // From mirrored at every start of the flip.
        auto flip = TweenEngine::Current()
                        .To<float>([] { return -1.0f; },
                                   [&line](float y) { line.SetLocalScale({line.LocalScale().x, y, line.LocalScale().z}); },
                                   1.0f, showTime)
                        .SetTarget(line);
        // A skipped line keeps its time slot: with a gap of 0.05, index 2 starts at 0.1 s even if
        // index 1 is inactive.
        sequence.Insert(gap * static_cast<float>(i), flip);
    }
    // With five lines and a gap of 0.05 the action runs at 0.2 s. An empty list is excluded
    // because size() - 1 would wrap around to a huge number; the action is then not run.
    if (showAction && !lines.empty())
        sequence.InsertCallback(gap * static_cast<float>(lines.size() - 1), std::move(showAction));
}

}  // namespace Pellagon

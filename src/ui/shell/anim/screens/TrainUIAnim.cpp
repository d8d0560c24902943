/*
 * Schedules the whole entrance on one sequence at fixed times, so a part that isn't set is skipped
 * without shifting the others. Start poses are written at once and the tweens only lead away from
 * them. The special block runs as a relay: the icon and button pop from 0.1 to 0.3, the background
 * unfolds from 0.38 to 0.68, and the texts start at 0.68.
 */
#include "ui/shell/anim/screens/TrainUIAnim.h"

#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/shell/anim/AnimationExtensions.h"
#include "ui/shell/layout/Extensions.h"

namespace Pellagon {

using Platform::Ease;
using Platform::TweenShortcuts;

void TrainUIAnim::DeclareFields(Platform::FieldList& fields) {
    fields.Add("normalTrain", &TrainUIAnim::normalTrain)
        .Add("specialTrainAddBtn", &TrainUIAnim::specialTrainAddBtn)
        .Add("sepcialTrainIconBg", &TrainUIAnim::sepcialTrainIconBg)
        .Add("specialTrainBg", &TrainUIAnim::specialTrainBg)
        .Add("specialTrainTitle", &TrainUIAnim::specialTrainTitle)
        .Add("specialTrainDesc", &TrainUIAnim::specialTrainDesc)
        .Add("leftDays", &TrainUIAnim::leftDays)
        .Add("prestigePosY", &TrainUIAnim::prestigePosY)
        .Add("specialTrainBgSizeX", &TrainUIAnim::specialTrainBgSizeX)
        .Add("personTrainItem", &TrainUIAnim::personTrainItem);
}

void TrainUIAnim::PlayShowAnim() {
    // A second show may come while the first still runs; without the kill, two sequences would
    // drive the same objects.
    showSeq.Kill();
    showSeq = Platform::TweenEngine::Current().NewSequence();
    // The background takes its height from the icon block and unfolds in width alone; with no icon
    // block that height is 0.
    float iconHeight = sepcialTrainIconBg != nullptr ? sepcialTrainIconBg->Size().y : 0;
    if (normalTrain != nullptr) {
        Extensions::SetAlpha(*normalTrain, 0);
        // Starts 100 units under the resting place, -492.7 for the default -392.7; OutBack then
        // overshoots a little before it settles.
        normalTrain->SetAnchoredPosition({normalTrain->AnchoredPosition().x, prestigePosY - 100});
        showSeq.Insert(0, TweenShortcuts::AnchorPosY(*normalTrain, prestigePosY, 0.5f).SetEase(Ease::OutBack))
            .Insert(0, AnimationExtensions::DOFade(*normalTrain, 1, 0.3f));
    }
    for (auto* pop : {specialTrainAddBtn, sepcialTrainIconBg})
        if (pop != nullptr) {
            // Set now, not at 0.1 when the tween begins, or the part would show at its old scale
            // until then.
            pop->SetLocalScale({0, 0, 0});
            showSeq.Insert(0.1f, TweenShortcuts::Scale(*pop, 1.0f, 0.2f).SetEase(Ease::OutBack));
        }
    if (specialTrainBg != nullptr) {
        specialTrainBg->SetSize({0, iconHeight});
        showSeq.Insert(0.38f, TweenShortcuts::Size(*specialTrainBg, {specialTrainBgSizeX, iconHeight}, 0.3f));
    }
    for (auto* label : {specialTrainTitle, specialTrainDesc})
        if (label != nullptr) {
            Extensions::SetAlpha(*label, 0);
            showSeq.Insert(0.68f, TweenShortcuts::Fade(*label, 1, 0.3f));
        }
    if (leftDays != nullptr) {
        leftDays->alpha = 0;
        showSeq.Insert(0.68f, TweenShortcuts::Fade(*leftDays, 1, 0.3f));
    }
    // The cast gives null for an empty slot as well as for a row without the interface, so both
    // are skipped. These rows run outside showSeq, and killing it doesn't stop them.
    for (Platform::Component* row : personTrainItem)
        if (auto* anim = dynamic_cast<IPersonalTrainRowAnim*>(row))
            anim->PlayShowAnim(0.1f);
}

}  // namespace Pellagon

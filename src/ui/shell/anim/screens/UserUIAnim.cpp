/*
 * Runs the player screen's entrance on two independent sequences: one for the blocks and masks,
 * one for the ability rows. PlayShowAnim restarts both, while AbilityMove can be called alone to
 * replay the rows without disturbing the rest. Each restart kills the old sequence before it
 * writes the start poses.
 */
#include "ui/shell/anim/screens/UserUIAnim.h"

#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/shell/anim/AnimationExtensions.h"
#include "ui/shell/layout/Extensions.h"

namespace Pellagon {

using Platform::TweenShortcuts;
using Platform::UI::RectOf;
using Platform::UI::RectTransform;

void UserUIAnim::DeclareFields(Platform::FieldList& fields) {
    fields.Add("prestige", &UserUIAnim::prestige)
        .Add("prestigePosY", &UserUIAnim::prestigePosY)
        .Add("matchInfo", &UserUIAnim::matchInfo)
        .Add("matchInfoPosY", &UserUIAnim::matchInfoPosY)
        .Add("masks", &UserUIAnim::masks)
        .Add("masksWidth", &UserUIAnim::masksWidth)
        .Add("abilitys", &UserUIAnim::abilitys);
}

void UserUIAnim::PlayShowAnim() {
    showSeq.Kill();
    showSeq = Platform::TweenEngine::Current().NewSequence();
    // Inserts into the member showSeq, so it may run only after the new sequence is assigned
    // above.
    auto rise = [this](RectTransform* rect, float posY, float at) {
        if (rect == nullptr)
            return;
        Extensions::SetAlpha(*rect, 0);
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, posY - 100});
        showSeq.Insert(at, TweenShortcuts::AnchorPosY(*rect, posY, 0.5f).SetEase(Platform::Ease::OutBack))
            .Insert(at, AnimationExtensions::DOFade(*rect, 1, 0.3f));
    };
    rise(prestige, prestigePosY, 0);
    rise(matchInfo, matchInfoPosY, 0.1f);
    // The start time follows the slot and not the number of masks played: an empty slot 2 leaves a
    // gap at 0.2. With six slots the last mask starts at 0.5 and is fully wide at 0.8.
    for (std::size_t j = 0; j < masks.size(); ++j) {
        if (masks[j] == nullptr)
            continue;
        RectTransform& mask = *masks[j];
        mask.SetSize({0, mask.Size().y});
        showSeq.Insert(0.1f * static_cast<float>(j), TweenShortcuts::Size(mask, {masksWidth, mask.Size().y}, 0.3f));
    }
    AbilityMove();
}

void UserUIAnim::AbilityMove() {
    if (abilitySeq.IsActive())
        abilitySeq.Kill();
    abilitySeq = Platform::TweenEngine::Current().NewSequence();
    // The old sequence is already dead here, so without a container the new one simply stays
    // empty.
    if (abilitys == nullptr)
        return;
    Platform::GameObject& rows = abilitys->Object();
    for (int j = 0; j < rows.ChildCount(); ++j) {
        RectTransform& row = RectOf(rows.Child(j));
        // Each row starts 360 units right of its resting x of 360 and keeps its own y. Starts are
        // 0.03 apart: the tenth row sets off at 0.27 and arrives at 0.77.
        row.SetAnchoredPosition({720, row.AnchoredPosition().y});
        abilitySeq.Insert(0.03f * static_cast<float>(j), TweenShortcuts::AnchorPosX(row, 360, 0.5f));
    }
}

}  // namespace Pellagon

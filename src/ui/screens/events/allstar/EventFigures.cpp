/*
 * Plays clips on track 0 of a skeleton figure, using the completion callback of a one-shot clip to
 * go back to idling or to hide the figure.
 */
#include "ui/screens/events/allstar/EventFigures.h"

#include "ui/screens/events/allstar/AllStarTexts.h"

namespace Pellagon {

void EventFigures::Idle(Platform::SkeletonFigure& figure) { figure.SetAnimation(0, AllStarTexts::IdleAnimation, true); }

void EventFigures::CheerThenIdle(Platform::SkeletonFigure& figure) {
    // The callback keeps a reference to the figure, so the figure must outlive the clip.
    if (auto cheer = figure.SetAnimation(0, AllStarTexts::CheerAnimation, false))
        cheer->onComplete = [&figure] { Idle(figure); };
}

void EventFigures::FightOnce(Platform::SkeletonFigure& figure) {
    figure.Object().SetActive(true);
    if (auto fight = figure.SetAnimation(0, AllStarTexts::FightAnimation, false))
        fight->onComplete = [&figure] {
            figure.Object().SetActive(false);
            figure.ClearTrack(0);
            figure.SetToSetupPose();
        };
}

}  // namespace Pellagon

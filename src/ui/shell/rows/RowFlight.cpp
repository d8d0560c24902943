/*
 * Moves a row's panel in and out as one tween sequence that the caller owns, and resets both. Fly
 * and Clear each kill the running sequence first, so at most one flight drives a panel through a
 * given handle.
 */
#include "ui/shell/rows/RowFlight.h"

#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/shell/layout/RectTransformExtensions.h"

namespace Pellagon {

using Platform::TweenShortcuts;

void RowFlight::Fly(Platform::Sequence& flySeq, Platform::GameObject& row, Platform::UI::RectTransform& panel,
                    bool stays, std::function<void()> endCallback) {
    row.SetActive(true);
    RectTransformExtensions::SetAnchoredPositionX(panel, OffRight);
    // Killed before the handle is overwritten; the old flight would otherwise go on moving the
    // same panel.
    flySeq.Kill();
    flySeq = Platform::TweenEngine::Current().NewSequence();
    flySeq.SetTarget(panel);
    flySeq.AppendCallback([&panel] { RectTransformExtensions::SetAnchoredPositionX(panel, OffRight); })
        .Append(TweenShortcuts::AnchorPosX(panel, 0, 1.4f).SetEase(Platform::Ease::OutQuad));
    if (!stays)
        flySeq.Append(TweenShortcuts::AnchorPosX(panel, OffLeft, 1).SetEase(Platform::Ease::InQuad));
    // Comes after the last appended tween: at 1.4 s for a row that stays, at 1.4 + 1 = 2.4 s for
    // one that leaves.
    flySeq.AppendCallback([end = std::move(endCallback)] {
        if (end)
            end();
    });
}

void RowFlight::Clear(Platform::Sequence& flySeq, Platform::GameObject& row, Platform::UI::RectTransform& panel) {
    flySeq.Kill();
    row.SetActive(false);
    RectTransformExtensions::SetAnchoredPositionX(panel, OffRight);
}

}  // namespace Pellagon

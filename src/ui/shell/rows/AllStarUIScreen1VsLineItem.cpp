/*
 * Shows one pairing and drives its two player items together. SetData stores the pairing and goes
 * straight to SetNoScore, which fills both sides and shrinks the mark to nothing;
 * ChangeToShowScore plays the reveal from that state. Both paths kill the running sequence first,
 * so an old reveal does not keep writing over the new state.
 */
#include "ui/shell/rows/AllStarUIScreen1VsLineItem.h"

#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"

namespace Pellagon {

using Platform::TweenShortcuts;

void AllStarUIScreen1VsLineItem::DeclareFields(Platform::FieldList& fields) {
    fields.Bind("left", &AllStarUIScreen1VsLineItem::allStarUIScreen1VsPlayerItemLeft)
        .Bind("right", &AllStarUIScreen1VsLineItem::allStarUIScreen1VsPlayerItemRight)
        .Bind("vsImage", &AllStarUIScreen1VsLineItem::vsImage)
        .Add("allStarUIScreen1VsLineItem", &AllStarUIScreen1VsLineItem::allStarUIScreen1VsLineItem);
}

void AllStarUIScreen1VsLineItem::SetData(const HomeRunVs& pairing) {
    Data = pairing;
    SetNoScore();
}

void AllStarUIScreen1VsLineItem::SetNoScore() {
    showSeq_.Kill();
    if (!Data)
        return;
    const HomeRunVs& vs = *Data;
    // Each side learns its result by comparison with Winner. If Winner equals neither player, both
    // sides get isWin false and both will fade in the lose mark.
    allStarUIScreen1VsPlayerItemLeft->SetData(vs.PlayerA, true, vs.Winner == vs.PlayerA, vs.Round);
    allStarUIScreen1VsPlayerItemRight->SetData(vs.PlayerB, false, vs.Winner == vs.PlayerB, vs.Round);
    Platform::UI::RectTransform& mark = Platform::UI::RectOf(vsImage->Object());
    // A tween still running on the mark could overwrite the zero scale set next, so it is stopped
    // first.
    Platform::TweenEngine::Current().Kill(mark);
    mark.SetLocalScale({0, 0, 0});
}

Platform::Sequence AllStarUIScreen1VsLineItem::ChangeToShowScore() {
    showSeq_.Kill();
    showSeq_ = Platform::TweenEngine::Current().NewSequence();
    showSeq_.SetTarget(Platform::UI::RectOf(Object()));
    Platform::UI::RectTransform& mark = Platform::UI::RectOf(vsImage->Object());
    // All three parts start at 0: the sequences of both sides, and the mark growing from nothing
    // to VsScale over 0.3.
    showSeq_.Insert(0, allStarUIScreen1VsPlayerItemLeft->ChangeToShowScore())
        .Insert(0, allStarUIScreen1VsPlayerItemRight->ChangeToShowScore())
        .Insert(0, TweenShortcuts::Scale(mark, VsScale, 0.3f).SetEase(Platform::Ease::InOutCubic));
    return showSeq_;
}

}  // namespace Pellagon

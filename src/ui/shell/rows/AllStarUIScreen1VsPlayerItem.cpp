/*
 * Moves one side of a pairing between two states. SetNoScore paints the player and hides the
 * count, its title and the lose mark; ChangeToShowScore animates from there to the visible result.
 * SetData ends in SetNoScore, so new data also cancels a reveal still under way. The sign from
 * Side() mirrors the x positions, so one code path serves left and right.
 */
#include "ui/shell/rows/AllStarUIScreen1VsPlayerItem.h"

#include <string>

#include "foundation/config/extensions/ConfClubExtensions.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/anim/AnimationExtensions.h"
#include "ui/shell/layout/Extensions.h"
#include "ui/shell/layout/RectTransformExtensions.h"

namespace Pellagon {

using Platform::TweenShortcuts;

void AllStarUIScreen1VsPlayerItem::DeclareFields(Platform::FieldList& fields) {
    fields.Bind("panel", &AllStarUIScreen1VsPlayerItem::allStarUIScreen1VsPlayerItem)
        .Bind("panel/seedText", &AllStarUIScreen1VsPlayerItem::seedText)
        .Bind("panel/teamIconImage", &AllStarUIScreen1VsPlayerItem::teamIconImage)
        .Bind("panel/teamNameText", &AllStarUIScreen1VsPlayerItem::teamNameText)
        .Bind("panel/hRNumText", &AllStarUIScreen1VsPlayerItem::hRNumText)
        .Bind("panel/hRTitleText", &AllStarUIScreen1VsPlayerItem::hRTitleText)
        .Bind("panel/loseImage", &AllStarUIScreen1VsPlayerItem::loseImage)
        .Add("mineColor", &AllStarUIScreen1VsPlayerItem::mineColor)
        .Add("othersColor", &AllStarUIScreen1VsPlayerItem::othersColor);
}

void AllStarUIScreen1VsPlayerItem::SetData(std::shared_ptr<HomeRunPlayer> player, bool isLeft, bool isWin, int round) {
    Data = std::move(player);
    IsLeft = isLeft;
    IsWin = isWin;
    Round = round;
    SetNoScore();
}

void AllStarUIScreen1VsPlayerItem::SetNoScore() {
    scoreSeq_.Kill();
    // Tweens on the widgets themselves are stopped as well as the sequence. This comes before the
    // null check, so an item without a player stops moving too.
    for (const Platform::TweenTarget& target :
         {Platform::TweenTarget(*allStarUIScreen1VsPlayerItem), Platform::TweenTarget(*hRNumText),
          Platform::TweenTarget(*hRTitleText), Platform::TweenTarget(*loseImage)})
        Platform::TweenEngine::Current().Kill(target);
    // A null player leaves the previous texts and the panel position in place.
    if (!Data)
        return;
    seedText->SetText(std::to_string(Data->Seed));
    teamIconImage->SetSprite(ConfClubExtensions::Logo(Data->TeamCode()).name);
    teamNameText->SetText(Data->PlayerName());
    teamNameText->SetColor(Data->IsUser() ? mineColor : othersColor);
    hRNumText->SetText(std::string(ShellTexts::HomeRunCountPlaceholder));
    Extensions::SetAlpha(*hRNumText, 0);
    Extensions::SetAlpha(*hRTitleText, 0);
    // A loser's mark is switched on here but made invisible by the alpha below; a winner's mark is
    // switched off altogether.
    loseImage->Object().SetActive(!IsWin);
    Extensions::SetAlpha(*loseImage, 0);
    // The left side rests at -173, the right side at 173.
    RectTransformExtensions::SetAnchoredPositionX(*allStarUIScreen1VsPlayerItem, Side() * RestX);
}

Platform::Sequence AllStarUIScreen1VsPlayerItem::ChangeToShowScore() {
    scoreSeq_.Kill();
    scoreSeq_ = Platform::TweenEngine::Current().NewSequence();
    scoreSeq_.SetTarget(Platform::UI::RectOf(Object()));
    auto& panel = *allStarUIScreen1VsPlayerItem;
    // The panel moves to BumpX and back: on the left from -173 to -145 and back to -173, 0.1 each
    // way. The fades and the rolling number are joined to the way back, not to the first move.
    scoreSeq_.Append(TweenShortcuts::AnchorPosX(panel, Side() * BumpX, 0.1f))
        .Append(TweenShortcuts::AnchorPosX(panel, Side() * RestX, 0.1f))
        .Join(AnimationExtensions::TweenAlpha(*hRNumText, 1, 0.5f))
        .Join(AnimationExtensions::TweenAlpha(*hRTitleText, 1, 0.5f))
        .Join(AnimationExtensions::DOChangeNumber(*hRNumText, RoundHomeRuns(), 0.5f));
    // Appended last, so the lose mark fades in after the count has finished. The callback captures
    // this, so the item must still exist when it runs.
    if (!IsWin)
        scoreSeq_.AppendCallback([this] { loseImage->Object().SetActive(true); })
            .Append(AnimationExtensions::TweenAlpha(*loseImage, 1, 0.2f));
    return scoreSeq_;
}

int AllStarUIScreen1VsPlayerItem::RoundHomeRuns() const {
    // Having no player, or no entry for this Round, counts as 0, so the rolling number still has a
    // target.
    const int* count = Data ? Data->HomeRunCountDict.Find(Round) : nullptr;
    return count != nullptr ? *count : 0;
}

}  // namespace Pellagon

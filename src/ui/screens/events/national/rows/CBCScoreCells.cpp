/*
 * Fills one side of a score cell and runs the pulse of its numbers. The functions keep nothing
 * between calls: widgets, shine and sequence belong to the caller, and a pulse begun by Play is
 * ended by the next Play or Clear on the same sequence.
 */
#include "ui/screens/events/national/rows/CBCScoreCells.h"

#include "foundation/config/extensions/ConfClubExtensions.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "state/FastLink.h"
#include "state/RoleMiniData.h"
#include "ui/screens/events/national/NationalTexts.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/icons/IconUtil.h"

#include <string>

namespace Pellagon {

void CBCScoreCells::FillSide(const Side& side, ConfTeamEnum team, int number, bool isUser, bool scored, bool won,
                             const Colours& colours) {
    // Dimmed to 0.4 only when there is a score and this side did not win; an unscored game shows
    // both logos in full.
    const float alpha = !scored || won ? 1.0f : DimmedAlpha;
    side.logo->SetSprite(ConfClubExtensions::Logo(team).name);
    side.logo->color.a = alpha;
    if (side.flag != nullptr) {
        side.flag->Object().SetActive(isUser);
        const auto summary = FastLink::RoleMiniData();
        // With no role summary the overlay keeps the sprite it had.
        if (isUser && summary)
            side.flag->SetSprite(IconUtil::GetCountryIcon(summary->country).name);
        side.flag->color.a = alpha;
    }
    if (!scored) {
        side.number->SetText(UIUtil::Local(NationalTexts::KeyNoScore));
        // Nobody has lost yet, so the winning colour serves for an undecided game.
        side.number->color = isUser ? colours.mineWin : colours.othersWin;
        return;
    }
    side.number->SetText(std::to_string(number));
    side.number->color = isUser ? (won ? colours.mineWin : colours.mineLose) : (won ? colours.othersWin : colours.othersLose);
}

void CBCScoreCells::Clear(Platform::Shine* background, Platform::Sequence& scoreSeq, Platform::UI::Text& away,
                          Platform::UI::Text& home) {
    if (background != nullptr) {
        background->Stop();
        background->Rewind();
    }
    // Killed before the scales are reset, since a live tween could overwrite the 1.
    scoreSeq.Kill();
    away.Rect().SetLocalScale({1, 1, 1});
    home.Rect().SetLocalScale({1, 1, 1});
}

void CBCScoreCells::Play(Platform::Shine* background, Platform::Sequence& scoreSeq, Platform::UI::Text& away,
                         Platform::UI::Text& home) {
    using Platform::TweenShortcuts;
    // The scale is not reset here: a replay in mid-pulse grows from the current size unless Clear
    // ran first.
    scoreSeq.Kill();
    scoreSeq = Platform::TweenEngine::Current().NewSequence();
    // Wait 0.4, start the shine, grow to 1.8 over 0.4, shrink over 0.6: 1.4 in all. Join keeps
    // home in step with away.
    scoreSeq.AppendInterval(0.4f)
        .AppendCallback([background] {
            if (background != nullptr)
                background->Play();
        })
        .Append(TweenShortcuts::Scale(away.Rect(), 1.8f, 0.4f))
        .Join(TweenShortcuts::Scale(home.Rect(), 1.8f, 0.4f))
        .Append(TweenShortcuts::Scale(away.Rect(), 1.0f, 0.6f))
        .Join(TweenShortcuts::Scale(home.Rect(), 1.0f, 0.6f));
}

}  // namespace Pellagon

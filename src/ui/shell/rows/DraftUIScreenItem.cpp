/*
 * Paints one draft-board line and runs its selection mark. SetData chooses between the user's and
 * the others' background and name text, then ends in SetNoSelect, so a refilled line starts
 * unmarked. PlaySelect therefore has to be called after SetData, which would otherwise remove the
 * mark again.
 */
#include "ui/shell/rows/DraftUIScreenItem.h"

#include <string>

#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/util/Utility.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"
#include "ui/shell/layout/Extensions.h"

namespace Pellagon {

using Platform::TweenShortcuts;

void DraftUIScreenItem::DeclareFields(Platform::FieldList& fields) {
    fields.Bind("othersBgImage", &DraftUIScreenItem::othersBgImage)
        .Bind("selfBgImage", &DraftUIScreenItem::selfBgImage)
        .Bind("numText", &DraftUIScreenItem::numText)
        .Bind("teamIconImage", &DraftUIScreenItem::teamIconImage)
        .Bind("othersNameText", &DraftUIScreenItem::othersNameText)
        .Bind("selfNameText", &DraftUIScreenItem::selfNameText)
        .Bind("selectImage", &DraftUIScreenItem::selectImage)
        .Add("posItem", &DraftUIScreenItem::posItem);
}

void DraftUIScreenItem::SetData(int index, const Data::DraftPlayer& player) {
    Data = player;
    othersBgImage->Object().SetActive(!player.IsUser);
    selfBgImage->Object().SetActive(player.IsUser);
    // The index counts from 0 and the printed number from 1, so index 0 is formatted as 1.
    numText->SetText(Utility::Zerofill(index + 1));
    teamIconImage->SetSprite(ConfClubExtensions::Logo(player.TeamCode).name);
    // The two references always name different texts, so exactly one is active and only that one
    // receives the name.
    Platform::UI::Text& shown = player.IsUser ? *selfNameText : *othersNameText;
    Platform::UI::Text& hidden = player.IsUser ? *othersNameText : *selfNameText;
    shown.Object().SetActive(true);
    shown.SetText(player.Name.value_or(std::string()));
    hidden.Object().SetActive(false);
    if (posItem != nullptr)
        posItem->SetData(static_cast<Sim::Position>(player.Position));
    SetNoSelect();
}

void DraftUIScreenItem::SetNoSelect() {
    selectSeq.Kill();
    selectImage->Object().SetActive(false);
}

void DraftUIScreenItem::PlaySelect() {
    // Stopping the old sequence first makes a repeated call restart the effect instead of running
    // two at once.
    selectSeq.Kill();
    // A negative order returns with the mark as it was; 0 already counts as picked.
    if (Data.UserDraftOrder < 0)
        return;
    Platform::UI::RectTransform& mark = Platform::UI::RectOf(selectImage->Object());
    selectImage->Object().SetActive(true);
    // The start state is set by hand, alpha 0 and 1.2 times the size. Both tweens start at 0 and
    // last 0.2, so the mark fades in while it shrinks to normal size.
    Extensions::SetAlpha(*selectImage, 0);
    mark.SetLocalScale({1.2f, 1.2f, 1.2f});
    selectSeq = Platform::TweenEngine::Current().NewSequence();
    selectSeq.SetTarget(mark);
    selectSeq.Insert(0, TweenShortcuts::Fade(*selectImage, 1, 0.2f)).Insert(0, TweenShortcuts::Scale(mark, 1, 0.2f));
}

}  // namespace Pellagon
